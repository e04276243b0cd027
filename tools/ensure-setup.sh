#!/usr/bin/env bash
# Runs the set-up script unless every package it installs is already present.
set -euo pipefail
cd "$(dirname "$0")/.."
need=(g++-multilib ninja-build libgtest-dev libbenchmark-dev libfftw3-dev libcairo2-dev
      libpango1.0-dev libsndfile1-dev libx11-dev xvfb xdotool sox fonts-urw-base35
      clang libclang-rt-14-dev jackd2 libjack-jackd2-dev
      lv2-dev liblilv-dev lilv-utils lv2file jalv
      libcairo2-dev:i386 libpango1.0-dev:i386 libsndfile1-dev:i386 libx11-dev:i386
      libjack-jackd2-dev:i386)
missing=0
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing=1
done
[ -f /usr/local/lib/i386-gtest/lib/libgtest.a ] || missing=1
if [ "$missing" -eq 1 ]; then
  bash tools/setup-debian.sh
fi
