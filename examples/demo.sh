#!/usr/bin/env bash
# The main job on the built-in sample: runs the demonstration with the programs in $1.
set -euo pipefail
bin=$1
"$bin/demo_drawing"
