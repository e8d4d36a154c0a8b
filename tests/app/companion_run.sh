#!/bin/sh
# companion_run.sh PLAYER INPUT: continues from a hub checkpoint on stage 4 where the companion waits
# (companion stage 4), with the input script, and prints the trace. The save holds only those three
# fields (the rest keep a new game's values); its header gives the payload's length and CRC-32.
player=$1
input=$2
VELLUMGATE_DATA=$(mktemp -d) || exit 1
export VELLUMGATE_DATA
trap 'rm -rf "$VELLUMGATE_DATA"' EXIT
mkdir -p "$VELLUMGATE_DATA/saves" || exit 1
printf 'VGSAVE 1 59 06cbb85d SaveData\n{"checkpointScene":1,"checkpointRoom":4,"companionStage":4}' \
  > "$VELLUMGATE_DATA/saves/progress0.save" || exit 1
"$player" play --continue --seconds 4 --input "$input" --quiet 2>&1 ||
  { echo "companion_run: the run failed" >&2; exit 1; }
