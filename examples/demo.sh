#!/usr/bin/env bash
# The main job on the sample project: runs the floor-plan script with the host program in $1 and
# the wall module beside it. The script saves the drawing and writes its picture into the demo
# folder beside the programs; their paths are printed at the end.
set -euo pipefail
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
out="$(dirname "$bin")/demo"
mkdir -p "$out"
cd "$out"
"$bin/corvane" --script "$here/scripts/floor-plan.scr"
echo "Drawing: $out/floor-plan.dxf"
echo "Picture: $out/floor-plan.png"
