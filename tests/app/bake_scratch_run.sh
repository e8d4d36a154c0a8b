#!/bin/sh
# bake_scratch_run.sh PLAYER SCENE: checks SCENE with a temporary folder of its own, in which a folder
# already sits at the name a bake would have taken from its process id, and prints whether that folder
# was left alone and whether the bake's own folder is gone afterwards.
player=$1
scene=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
# The shell's pid becomes the player's: exec keeps it.
TMPDIR=$work sh -c 'mkdir "$TMPDIR/vellumgate-bake-$$" && echo mine > "$TMPDIR/vellumgate-bake-$$/keep" &&
  exec "$0" bake-rails --check "$1"' "$player" "$scene" || { echo "bake_scratch_run: the check failed" >&2; exit 1; }
[ "$(cat "$work"/vellumgate-bake-*/keep 2>/dev/null)" = mine ] && echo "a folder at the predictable name kept"
[ "$(ls "$work" | wc -l)" = 1 ] && echo "no scratch folder left"
