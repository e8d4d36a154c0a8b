#!/bin/sh
# language_run.sh PLAYER LANGUAGE: plays the bundled content with LANGUAGE stored as the chosen
# language, as the options store it, and prints the trace; the test's expressions check the texts.
player=$1
language=$2
VELLUMGATE_DATA=$(mktemp -d) || exit 1
export VELLUMGATE_DATA
trap 'rm -rf "$VELLUMGATE_DATA"' EXIT
printf '{"format": "vellumgate-preferences", "version": 1, "values": [{"key": "Language", "string": "%s"}]}\n' "$language" \
  > "$VELLUMGATE_DATA/preferences.json"
"$player" play --seconds 43.3 --quiet 2>&1 || { echo "language_run: the run failed" >&2; exit 1; }
