#!/bin/sh
# repeated_continue_run.sh PLAYER: plays the bundled content, then continues from its checkpoint twice on
# the same data directory, as a player coming back to the game would, and prints the traces; the test's
# expressions check that each continue starts at the health its checkpoint saved (full for the second,
# 2/3 for the third, after the encounter's save) and that no run shows a death.
player=$1
VELLUMGATE_DATA=$(mktemp -d) || exit 1
export VELLUMGATE_DATA
trap 'rm -rf "$VELLUMGATE_DATA"' EXIT
echo "first run"
"$player" play --seconds 12 --quiet 2>&1 || { echo "repeated_continue_run: the first run failed" >&2; exit 1; }
# Each continue ends before stage 4's room boundary, whose checkpoint the next continue would start from.
for run in second third; do
  echo "$run run"
  "$player" play --continue --seconds 8 --quiet 2>&1 || { echo "repeated_continue_run: the $run run failed" >&2; exit 1; }
done
