#!/bin/sh
# switch_run.sh PLAYER: plays the switch stage until its light change has saved the checkpoint, then
# continues from that checkpoint on the same data directory. Prints both traces; the test's expressions
# check that the second run starts the stage with the light as the first one changed it.
player=$1
VELLUMGATE_DATA=$(mktemp -d) || exit 1
export VELLUMGATE_DATA
trap 'rm -rf "$VELLUMGATE_DATA"' EXIT
echo "first run"
"$player" play --scene 12 --seconds 29 --quiet 2>&1 || { echo "switch_run: the first run failed" >&2; exit 1; }
echo "second run"
"$player" play --continue --seconds 2 --quiet 2>&1 || { echo "switch_run: the second run failed" >&2; exit 1; }
