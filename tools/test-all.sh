#!/usr/bin/env bash
# Sets the machine up when needed, then builds and runs every test of: the
# debug builds of both targets, the release build of the shipped i386 target
# that the main job uses, the x86_64 build with AddressSanitizer and UBSan
# (every test, and the fuzzers' kept corpora and finding inputs replayed),
# and the x86_64 build with ThreadSanitizer (every test). Only the font
# stack's known reports are suppressed (tools/lsan.supp, tools/tsan.supp).
# Each step's wall and CPU time is printed, and a summary at the end with the
# machine's core count. Exit status: 1 when any step failed.
# TRIVO_JOBS: parallel jobs of the builds and tests (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

presets=(i386-debug x86_64-debug i386-release x86_64-asan x86_64-tsan)
jobs=${TRIVO_JOBS:-$(nproc)}
summary=()
status=0

# Runs "$@" as one step named $1 (the rest is the command); records its
# wall time and the CPU time of everything it ran.
step() {
  local name=$1
  shift
  echo "== $name"
  local start_wall start_cpu end_wall end_cpu result=0
  start_wall=$(date +%s.%N)
  children_cpu
  start_cpu=$cpu
  "$@" || result=$?
  end_wall=$(date +%s.%N)
  children_cpu
  end_cpu=$cpu
  local line
  line=$(awk -v n="$name" -v w0="$start_wall" -v w1="$end_wall" -v c0="$start_cpu" -v c1="$end_cpu" \
    -v r="$result" 'BEGIN { printf "%-28s %8.1f s wall %9.1f s cpu%s", n, w1 - w0, c1 - c0, (r ? "  FAILED" : "") }')
  echo "-- $line"
  summary+=("$line")
  if [ "$result" -ne 0 ]; then status=1; fi
  return 0
}

# Sets cpu to the CPU seconds (user + system) of this shell's finished
# children so far. `times` must run in this shell (a subshell starts at 0).
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
children_cpu() {
  times >"$times_file"
  cpu=$(awk 'NR == 2 {
    s = 0
    for (i = 1; i <= NF; i++) { split($i, p, "m"); sub("s", "", p[2]); s += p[1] * 60 + p[2] }
    printf "%.2f", s }' "$times_file")
}

configure_and_build() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$jobs"
}

step "set-up" bash tools/ensure-setup.sh
for preset in "${presets[@]}"; do
  step "$preset build" configure_and_build "$preset"
done
for preset in "${presets[@]}"; do
  step "$preset tests" ctest --preset "$preset" -j "$jobs"
done

echo "== time per step on $(nproc) cores, $jobs jobs"
printf '%s\n' "${summary[@]}"
exit $status
