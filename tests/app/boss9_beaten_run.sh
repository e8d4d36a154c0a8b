#!/bin/sh
# boss9_beaten_run.sh PLAYER: enters boss scene 9 with a record in which its boss and the last boss are
# beaten, the first story flag and the hub's event are set and the companion is at stage 4, and prints
# the trace of its first half second. The save holds only those fields (the rest keep a new game's
# values); its header gives the payload's length and CRC-32.
player=$1
VELLUMGATE_DATA=$(mktemp -d) || exit 1
export VELLUMGATE_DATA
trap 'rm -rf "$VELLUMGATE_DATA"' EXIT
mkdir -p "$VELLUMGATE_DATA/saves" || exit 1
printf 'VGSAVE 1 106 c6565e92 SaveData\n{"bossStageCleared3":true,"bossStageCleared6":true,"eventFlag1":true,"eventFlag2":true,"companionStage":4}' \
  > "$VELLUMGATE_DATA/saves/progress0.save" || exit 1
"$player" play --scene 9 --seconds 0.5 --quiet 2>&1 ||
  { echo "boss9_beaten_run: the run failed" >&2; exit 1; }
