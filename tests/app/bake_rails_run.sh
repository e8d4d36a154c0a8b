#!/bin/sh
# bake_rails_run.sh PLAYER SCENE: bakes a copy of SCENE through a link to it, checks the copy against a
# rebuild, and prints whether the lines of objects without a rail stayed as they were written, and
# whether the link and the copy's owner-only permissions survived the bake.
player=$1
scene=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cp "$scene" "$work/real.json" && chmod 600 "$work/real.json" && ln -s real.json "$work/scene.json" || exit 1
"$player" bake-rails "$work/scene.json" || { echo "bake_rails_run: the bake failed" >&2; exit 1; }
"$player" bake-rails --check "$work/scene.json" || { echo "bake_rails_run: the check failed" >&2; exit 1; }
if grep -v '"CameraRailPath"' "$scene" | cmp -s - "$(grep -v '"CameraRailPath"' "$work/scene.json" > "$work/kept"; echo "$work/kept")"; then
  echo "lines without a rail kept"
fi
grep -q '"storedParameters": \[0, ' "$work/real.json" && echo "tables stored"
[ -L "$work/scene.json" ] && echo "link kept"
[ "$(stat -c %a "$work/real.json")" = 600 ] && echo "permissions kept"
