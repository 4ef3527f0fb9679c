#!/usr/bin/env bash
# The main job on the built-in sample: runs a script of plain curves with the host program in $1
# and prints what it did (its command-line log, ending with the entity count).
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
"$bin/corvane" --no-module --script "$here/scripts/plain-curves.scr"
