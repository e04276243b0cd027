#!/usr/bin/env bash
# Sets the machine up when needed, then builds both targets and runs every test
# of both (debug builds of both, and the release build of the shipped i386
# target that the main job uses). Exit status: that of the first failing step.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/ensure-setup.sh

jobs=$(nproc)
for preset in i386-debug x86_64-debug i386-release; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done
status=0
for preset in i386-debug x86_64-debug i386-release; do
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs" || status=1
done
exit $status
