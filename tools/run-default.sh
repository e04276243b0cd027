#!/usr/bin/env bash
# The main job on the embedded default: sets the machine up when needed, builds
# the shipped i386 target and runs the effect in the host.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/ensure-setup.sh
cmake --preset i386-release >/dev/null
cmake --build --preset i386-release -j "$(nproc)"
host=build/i386-release/host/orvane
"$host" info
