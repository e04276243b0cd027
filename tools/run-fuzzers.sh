#!/usr/bin/env bash
# Builds the libFuzzer targets (x86_64-fuzz preset, clang with AddressSanitizer
# and UBSan) and runs each for a bounded time through CTest. Not part of the
# test suite. Usage: tools/run-fuzzers.sh [SECONDS_PER_FUZZER]   (default 20)
# New corpus entries stay in build/x86_64-fuzz/fuzz/corpus/; a crash leaves
# its input in build/x86_64-fuzz/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
cmake --preset x86_64-fuzz -DTRIVO_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build --preset x86_64-fuzz -j "$(( $(nproc) < 6 ? $(nproc) : 6 ))" \
  --target fuzz_setup_file fuzz_state_stream fuzz_parameters fuzz_process_blocks fuzz_seeds
ctest --preset x86_64-fuzz -L fuzz -j 4
