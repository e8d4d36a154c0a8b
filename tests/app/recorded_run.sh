#!/bin/sh
# recorded_run.sh PLAYER: plays the bundled content with two achievements that an earlier run recorded
# without the store, and prints the trace; the test's expressions check that the title sends them.
player=$1
VELLUMGATE_DATA=$(mktemp -d) || exit 1
export VELLUMGATE_DATA
trap 'rm -rf "$VELLUMGATE_DATA"' EXIT
printf '{"format": "vellumgate-preferences", "version": 1, "values": [{"key": "ACH_40", "int": 1}, {"key": "ACH_03", "int": 1}]}\n' \
  > "$VELLUMGATE_DATA/preferences.json"
"$player" play --frames 200 --quiet 2>&1 || { echo "recorded_run: the run failed" >&2; exit 1; }
