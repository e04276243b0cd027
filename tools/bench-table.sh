#!/usr/bin/env bash
# Builds the x86_64 release benchmarks, runs every one of them and prints the
# performance table (tools/bench_table.py) with the processor it ran on.
#   bash tools/bench-table.sh [extra Google Benchmark flags]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset x86_64-release >/dev/null
cmake --build --preset x86_64-release -j "${JOBS:-4}" >/dev/null
out=build/x86_64-release/bench-results
mkdir -p "$out"
rm -f "$out"/*.json
for exe in build/x86_64-release/bench/*; do
  [[ -f "$exe" && -x "$exe" ]] || continue
  name=$(basename "$exe")
  echo "running $name" >&2
  "$exe" --benchmark_format=json --benchmark_out="$out/$name.json" --benchmark_out_format=json "$@" >/dev/null ||
    echo "$name failed" >&2
done
echo "Processor: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $(nproc) cores"
python3 tools/bench_table.py "$out"/*.json
