#!/bin/sh
# pickup_continue_run.sh PLAYER: plays the bundled content until stage 4's pickup is collected and the
# stage's clear has saved it, then continues from that checkpoint on the same data directory and prints
# both traces; the test's expressions check that the pickup is gone on the second visit.
player=$1
VELLUMGATE_DATA=$(mktemp -d) || exit 1
export VELLUMGATE_DATA
trap 'rm -rf "$VELLUMGATE_DATA"' EXIT
echo "first run"
"$player" play --seconds 47.2 --quiet 2>&1 || { echo "pickup_continue_run: the first run failed" >&2; exit 1; }
echo "second run"
"$player" play --continue --seconds 2 --quiet 2>&1 || { echo "pickup_continue_run: the second run failed" >&2; exit 1; }
