#!/usr/bin/env bash
# The main job on the embedded default: sets the machine up when needed, builds
# the shipped i386 target, renders the embedded test signal through the effect
# in the host into out/, saves a picture of the editor after a few seconds of
# the signal as out/editor.png and prints the effect's report.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/ensure-setup.sh
cmake --preset i386-release >/dev/null
cmake --build --preset i386-release -j "$(nproc)"
host=build/i386-release/host/orvane
"$host" render -o out/
echo "run-default: band files in out/ (left-band1.wav .. right-band4.wav)"
"$host" screenshot -o out/editor.png
echo "run-default: the editor in out/editor.png"
"$host" info
