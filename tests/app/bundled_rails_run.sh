#!/bin/sh
# bundled_rails_run.sh PLAYER FOLDER: checks every scene file in FOLDER against a rebuild of its rails.
player=$1
found=0
failed=0
for scene in "$2"/*.json; do
  [ -f "$scene" ] || continue
  found=$((found + 1))
  "$player" bake-rails --check "$scene" || { echo "bundled_rails_run: $scene differs from a rebuild" >&2; failed=1; }
done
[ "$found" -gt 0 ] || { echo "bundled_rails_run: no scene files in $2" >&2; exit 1; }
echo "$found scene files checked"
exit "$failed"
