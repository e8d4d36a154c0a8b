#!/bin/sh
# opening_seen_run.sh PLAYER INPUT: continues from a checkpoint in scene 2 whose record has the opening seen
# and some story progress, and prints the trace. The save holds only those fields (the rest keep a new
# game's values); its header gives the payload's length and CRC-32. It plays the input script.
player=$1
input=$2
VELLUMGATE_DATA=$(mktemp -d) || exit 1
export VELLUMGATE_DATA
trap 'rm -rf "$VELLUMGATE_DATA"' EXIT
mkdir -p "$VELLUMGATE_DATA/saves" || exit 1
printf 'VGSAVE 1 85 89f7ce8e SaveData\n{"checkpointScene":2,"checkpointRoom":0,"openingDialogueDone":true,"storyProgress":3}' \
  > "$VELLUMGATE_DATA/saves/progress0.save" || exit 1
"$player" play --continue --seconds 30 --input "$input" --quiet 2>&1 ||
  { echo "opening_seen_run: the run failed" >&2; exit 1; }
