#!/bin/sh
# damaged_prefs_run.sh PLAYER: plays briefly on a data directory whose preferences file is damaged,
# with the trace going to a file, and prints that trace: the damage must be in it, not only on the
# terminal, and the damaged file must be kept aside.
player=$1
VELLUMGATE_DATA=$(mktemp -d) || exit 1
export VELLUMGATE_DATA
trap 'rm -rf "$VELLUMGATE_DATA"' EXIT
printf '{"format": "vellumgate-preferences", "version": 1, "values": [' > "$VELLUMGATE_DATA/preferences.json"
"$player" play --seconds 1 --quiet --trace "$VELLUMGATE_DATA/trace.txt" >/dev/null 2>&1 ||
  { echo "damaged_prefs_run: the run failed" >&2; exit 1; }
cat "$VELLUMGATE_DATA/trace.txt"
[ -f "$VELLUMGATE_DATA/preferences.json.damaged" ] || { echo "damaged_prefs_run: no kept copy" >&2; exit 1; }
