#!/bin/sh
# continue_run.sh PLAYER: plays the bundled content until its stage has saved a checkpoint, then starts
# the game again on the same data directory with --continue. Prints both traces; the test's expressions
# check that the second run restores the checkpoint the first one saved.
player=$1
VELLUMGATE_DATA=$(mktemp -d) || exit 1
export VELLUMGATE_DATA
trap 'rm -rf "$VELLUMGATE_DATA"' EXIT
echo "first run"
"$player" play --seconds 6 --quiet 2>&1 || { echo "continue_run: the first run failed" >&2; exit 1; }
echo "second run"
"$player" play --continue --seconds 2 --quiet 2>&1 || { echo "continue_run: the second run failed" >&2; exit 1; }
