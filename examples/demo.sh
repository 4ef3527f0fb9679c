#!/usr/bin/env bash
# The main job on the built-in sample: runs a script of plain curves with the host program in $1,
# writes a picture of it beside the programs, and prints its path.
set -euo pipefail
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
out="$(dirname "$bin")/demo"
mkdir -p "$out"
picture="$out/plain-curves.png"
"$bin/corvane" --no-module --script "$here/scripts/plain-curves.scr" --picture "$picture"
echo "Picture: $picture"
