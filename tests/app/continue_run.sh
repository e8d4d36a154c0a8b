#!/bin/sh
# continue_run.sh PLAYER: plays the bundled content until its stage has saved a checkpoint, then starts
# the game again on the same data directory with --continue, then once more after damaging the save,
# and once with a folder in the save file's place.
# Prints the traces; the test's expressions check that the second run restores the checkpoint the
# first one saved and that the third stops with a clear error, keeping the damaged file.
player=$1
VELLUMGATE_DATA=$(mktemp -d) || exit 1
export VELLUMGATE_DATA
trap 'rm -rf "$VELLUMGATE_DATA"' EXIT
echo "first run"
"$player" play --seconds 7 --quiet 2>&1 || { echo "continue_run: the first run failed" >&2; exit 1; }
echo "second run"
"$player" play --continue --seconds 2 --quiet 2>&1 || { echo "continue_run: the second run failed" >&2; exit 1; }
echo "third run"
save="$VELLUMGATE_DATA/saves/progress0.save"
printf 'damaged' > "$save"
"$player" play --continue --seconds 2 --quiet 2>&1
status=$?
if [ "$status" -ne 2 ]; then
  echo "continue_run: a damaged save exited with $status, expected 2" >&2
  exit 1
fi
if [ "$(cat "$save")" != "damaged" ]; then
  echo "continue_run: the damaged save was changed" >&2
  exit 1
fi
echo "fourth run"
rm -f "$save" && mkdir "$save"
"$player" play --continue --seconds 2 --quiet 2>&1
status=$?
if [ "$status" -ne 2 ]; then
  echo "continue_run: a folder in the save's place exited with $status, expected 2" >&2
  exit 1
fi
