#!/bin/sh
# meeting_run.sh PLAYER: plays scene 10's meeting to its saved end, then starts the scene again on the
# same data directory, and prints both traces.
player=$1
VELLUMGATE_DATA=$(mktemp -d) || exit 1
export VELLUMGATE_DATA
trap 'rm -rf "$VELLUMGATE_DATA"' EXIT
echo "first run"
"$player" play --scene 10 --seconds 17 --quiet 2>&1 || { echo "meeting_run: the first run failed" >&2; exit 1; }
echo "second run"
"$player" play --scene 10 --seconds 17 --quiet 2>&1 || { echo "meeting_run: the second run failed" >&2; exit 1; }
