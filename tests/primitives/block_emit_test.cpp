// The block-emit kernels: every combination of steps, plain against the
// definition written out here and the AVX2 variant against the plain one,
// byte for byte, on odd lengths with guard words around every array and the
// pin at an odd address.
#include "engine/primitives/block_emit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/primitives/variants.h"
#include "support/guarded.h"

namespace {

using trivo::BlockEmitKernel;
using trivo::BlockEmitSteps;
using trivo_test::GuardedArray;
using trivo_test::PseudoRandom;
using trivo_test::SameBytes;

const int kLengths[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 64, 511};
constexpr double kFactor = -0.7;
constexpr double kScale = 1.0 / 32768;
constexpr int kPinOffset = 3;  // bytes past an aligned address

// The arrays one kernel call works on, filled alike for every variant.
struct Arrays {
  explicit Arrays(int len)
      : io(static_cast<std::size_t>(len)),
        line(static_cast<std::size_t>(len)),
        history(static_cast<std::size_t>(len)),
        pin(static_cast<std::size_t>(len) + 1) {
    const std::vector<double> x = PseudoRandom(io.size(), 5u), l = PseudoRandom(line.size(), 6u);
    for (std::size_t i = 0; i < io.size(); ++i) {
      io[i] = 30000.0 * x[i];
      line[i] = l[i];
    }
    // Values whose bits a multiplication or a copy must keep as they are.
    if (io.size() > 2) {
      io[1] = -std::numeric_limits<double>::infinity();
      io[2] = std::numeric_limits<double>::quiet_NaN();
      io[0] = 1e-310;
    }
  }
  unsigned char* PinBytes() { return reinterpret_cast<unsigned char*>(pin.data()) + kPinOffset; }
  void Run(BlockEmitKernel kernel, int len) {
    kernel(io.data(), kFactor, line.data(), history.data(), kScale, PinBytes(), len);
  }
  GuardedArray io, line, history, pin;
};

BlockEmitSteps StepsOf(unsigned bits) {
  return BlockEmitSteps{(bits & 1u) != 0, (bits & 2u) != 0, (bits & 4u) != 0,
                        (bits & 8u) != 0, (bits & 16u) != 0, (bits & 32u) != 0};
}

// What the steps do, sample by sample, on copies of the arrays.
void Definition(const BlockEmitSteps& s, Arrays& a, int len) {
  for (int i = 0; i < len; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    double v = s.multiply ? kFactor * a.io[k] : a.io[k];
    if (s.delay) {
      const double oldest = a.line[k];
      a.line[k] = v;
      v = oldest;
    }
    if (s.history) a.history[k] = s.scaled ? kScale * v : v;
    if (s.pin) std::memcpy(a.PinBytes() + 8 * k, &v, sizeof v);
    if (s.writeBack) a.io[k] = v;
  }
}

void ExpectSame(Arrays& x, Arrays& y, const char* what, unsigned bits, int len) {
  const std::size_t n = static_cast<std::size_t>(len);
  for (GuardedArray* array : {&x.io, &x.line, &x.history, &x.pin, &y.io, &y.line, &y.history, &y.pin}) {
    EXPECT_TRUE(array->GuardsIntact()) << what << ", steps " << bits << ", length " << len;
  }
  EXPECT_TRUE(SameBytes(x.io.data(), y.io.data(), n)) << what << " io, steps " << bits << ", length " << len;
  EXPECT_TRUE(SameBytes(x.line.data(), y.line.data(), n)) << what << " line, steps " << bits << ", length " << len;
  EXPECT_TRUE(SameBytes(x.history.data(), y.history.data(), n))
      << what << " history, steps " << bits << ", length " << len;
  EXPECT_TRUE(SameBytes(x.pin.data(), y.pin.data(), n + 1)) << what << " pin, steps " << bits << ", length " << len;
}

TEST(BlockEmit, PlainKernelsDoWhatTheStepsSay) {
  for (unsigned bits = 0; bits < 64; ++bits) {
    for (int len : kLengths) {
      Arrays kernel(len), definition(len);
      kernel.Run(trivo::PlainBlockEmit(StepsOf(bits)), len);
      Definition(StepsOf(bits), definition, len);
      ExpectSame(kernel, definition, "plain", bits, len);
    }
  }
}

TEST(BlockEmit, Avx2KernelsGiveThePlainBytes) {
  if (trivo::Avx2BlockEmit(StepsOf(0)) == nullptr || !trivo::ProcessorHasAvx2()) GTEST_SKIP() << "no AVX2 here";
  for (unsigned bits = 0; bits < 64; ++bits) {
    for (int len : kLengths) {
      Arrays plain(len), avx2(len);
      plain.Run(trivo::PlainBlockEmit(StepsOf(bits)), len);
      avx2.Run(trivo::Avx2BlockEmit(StepsOf(bits)), len);
      ExpectSame(plain, avx2, "avx2", bits, len);
    }
  }
}

}  // namespace
