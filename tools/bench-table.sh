#!/usr/bin/env bash
# Builds the benchmarks of the x86_64 and the i386 release builds, runs every
# one of them and prints the performance table (tools/bench_table.py) with the
# processor it ran on. The i386 benchmarks build in build/i386-release-bench
# (the i386-release preset with the benchmarks on; needs libbenchmark-dev:i386
# and libfftw3-dev:i386).
#   bash tools/bench-table.sh [extra Google Benchmark flags]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-4}
cmake --preset x86_64-release >/dev/null
cmake --build --preset x86_64-release -j "$jobs" >/dev/null
builds=(x86_64-release)
if cmake --preset i386-release -B build/i386-release-bench -DTRIVO_BUILD_BENCH=ON >/dev/null &&
   cmake --build build/i386-release-bench -j "$jobs" >/dev/null; then
  builds+=(i386-release-bench)
else
  echo "i386 benchmarks not built (need libbenchmark-dev:i386 and libfftw3-dev:i386)" >&2
fi

arguments=()
for build in "${builds[@]}"; do
  out=build/$build/bench-results
  mkdir -p "$out"
  rm -f "$out"/*.json
  files=
  for exe in build/$build/bench/*; do
    [[ -f "$exe" && -x "$exe" ]] || continue
    name=$(basename "$exe")
    echo "running $build/$name" >&2
    if "$exe" --benchmark_format=json --benchmark_out="$out/$name.json" \
        --benchmark_out_format=json "$@" >/dev/null; then
      files+="$out/$name.json,"
    else
      echo "$build/$name failed" >&2
    fi
  done
  arguments+=("${build%%-*}=$files")
done
echo "Processor: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $(nproc) cores," \
  "load $(cut -d' ' -f1-3 /proc/loadavg)"
python3 tools/bench_table.py "${arguments[@]}"
