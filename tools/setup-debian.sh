#!/usr/bin/env bash
# Installs everything the project needs on a fresh Debian machine (run as root):
# compilers for both targets, the i386 multiarch libraries, test and benchmark
# frameworks, fonts, the X tools used by the display tests, and the JACK server
# and library of the live host.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  echo "setup-debian.sh: must run as root (it installs packages)" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi

# The package lists may be old or absent on a fresh machine.
apt-get update -qq

native=(
  build-essential cmake ninja-build pkg-config g++-multilib file
  libgtest-dev libgmock-dev googletest libbenchmark-dev libfftw3-dev
  libcairo2-dev libpango1.0-dev libsndfile1-dev libx11-dev
  xvfb xdotool x11-utils sox
  jackd2 libjack-jackd2-dev
  clang libclang-rt-14-dev
  lv2-dev liblilv-dev lilv-utils lv2file jalv
  fontconfig fonts-urw-base35 fonts-dejavu-core fonts-liberation
)
i386=(
  libcairo2-dev:i386 libpango1.0-dev:i386 libsndfile1-dev:i386 libx11-dev:i386
  libjack-jackd2-dev:i386
)
apt-get install -y -qq --no-install-recommends "${native[@]}" "${i386[@]}" >/dev/null

# Optional: the two LV2 crossovers and lilv that only bench_peers compares
# against. Nothing else needs them, so a failure here only skips that program.
apt-get install -y -qq --no-install-recommends liblilv-dev lsp-plugins-lv2 calf-plugins >/dev/null ||
  echo "setup-debian.sh: lsp-plugins-lv2/calf-plugins/liblilv-dev not installed; bench_peers will not be built" >&2

# Optional: Google Benchmark and FFTW for i386, which only the i386 benchmarks of
# tools/bench-table.sh use; without them that script measures x86_64 alone.
apt-get install -y -qq --no-install-recommends libbenchmark-dev:i386 libfftw3-dev:i386 >/dev/null ||
  echo "setup-debian.sh: libbenchmark-dev:i386/libfftw3-dev:i386 not installed; no i386 benchmarks" >&2

# GoogleTest for i386 is not packaged: build it from Debian's source copy.
gtest_prefix=/usr/local/lib/i386-gtest
if [ ! -f "$gtest_prefix/lib/libgtest.a" ]; then
  work=$(mktemp -d)
  cmake -S /usr/src/googletest -B "$work" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS=-m32 -DCMAKE_CXX_FLAGS=-m32 \
    -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=ON >/dev/null
  cmake --build "$work" >/dev/null
  cmake --install "$work" >/dev/null
  rm -rf "$work"
fi
echo "setup-debian.sh: done"
