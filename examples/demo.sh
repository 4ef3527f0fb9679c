#!/usr/bin/env bash
# The main job on the built-in sample: runs a script of plain curves with the host program in $1,
# saves the drawing and a picture of it beside the programs, and prints their paths.
set -euo pipefail
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
out="$(dirname "$bin")/demo"
mkdir -p "$out"
drawing="$out/plain-curves.dxf"
picture="$out/plain-curves.png"
"$bin/corvane" --no-module --script "$here/scripts/plain-curves.scr" --save "$drawing" --picture "$picture"
echo "Drawing: $drawing"
echo "Picture: $picture"
