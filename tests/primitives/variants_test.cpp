// Each processor variant's kernels against the plain ones, byte for byte, on
// odd sizes with guard words around every output.
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/fft_layout.h"
#include "engine/primitives/fft_tables.h"
#include "engine/primitives/variants.h"
#include "support/guarded.h"

namespace {

using trivo::PrimitiveKernels;
using trivo_test::GuardedArray;
using trivo_test::PseudoRandom;
using trivo_test::SameBytes;

const int kLengths[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 31, 64, 511};

const PrimitiveKernels* Avx2OrSkip() {
  const PrimitiveKernels* avx2 = trivo::Avx2Kernels();
  if (avx2 == nullptr || !trivo::ProcessorHasAvx2()) return nullptr;
  return avx2;
}

// Runs the same kernel call of two variants into two guarded outputs and
// compares them.
template <typename Call>
void ExpectSameOutputs(const char* what, int size, std::size_t outLen, std::size_t outputs, Call call) {
  std::vector<GuardedArray> plain(outputs, GuardedArray(outLen)), other(outputs, GuardedArray(outLen));
  call(trivo::PlainKernels(), plain);
  call(*trivo::Avx2Kernels(), other);
  for (std::size_t o = 0; o < outputs; ++o) {
    EXPECT_TRUE(plain[o].GuardsIntact()) << what << " plain, size " << size;
    EXPECT_TRUE(other[o].GuardsIntact()) << what << " variant, size " << size;
    EXPECT_TRUE(SameBytes(plain[o].data(), other[o].data(), outLen)) << what << ", size " << size;
  }
}

TEST(Variants, VectorKernelsMatchPlainBytes) {
  if (Avx2OrSkip() == nullptr) GTEST_SKIP() << "no AVX2 here";
  for (int len : kLengths) {
    const std::size_t n = static_cast<std::size_t>(len);
    const std::vector<double> a = PseudoRandom(n, 1u), b = PseudoRandom(n, 2u);
    auto withB = [&](std::vector<GuardedArray>& out) {
      for (std::size_t i = 0; i < n; ++i) out[0][i] = b[i];
    };
    ExpectSameOutputs("set", len, n, 1, [&](const PrimitiveKernels& k, std::vector<GuardedArray>& out) {
      k.vector.set(-0.375, out[0].data(), len);
    });
    ExpectSameOutputs("mulConst", len, n, 1, [&](const PrimitiveKernels& k, std::vector<GuardedArray>& out) {
      k.vector.mulConst(a.data(), 1.0 / 3.0, out[0].data(), len);
    });
    ExpectSameOutputs("mulConst in place", len, n, 1, [&](const PrimitiveKernels& k, std::vector<GuardedArray>& out) {
      withB(out);
      k.vector.mulConst(out[0].data(), 0.7, out[0].data(), len);
    });
    ExpectSameOutputs("addConst", len, n, 1, [&](const PrimitiveKernels& k, std::vector<GuardedArray>& out) {
      withB(out);
      k.vector.addConst(out[0].data(), 0.1, out[0].data(), len);
    });
    ExpectSameOutputs("add", len, n, 1, [&](const PrimitiveKernels& k, std::vector<GuardedArray>& out) {
      k.vector.add(a.data(), b.data(), out[0].data(), len);
    });
    ExpectSameOutputs("mul in place", len, n, 1, [&](const PrimitiveKernels& k, std::vector<GuardedArray>& out) {
      withB(out);
      k.vector.mul(a.data(), out[0].data(), out[0].data(), len);
    });
  }
}

using trivo::FftLayout;

// One segment holding any array: plain contiguous storage.
constexpr FftLayout kFlat = {30, 1 << 30};

// Values an array of len logical values occupies in a layout.
std::size_t PaddedLength(int len, FftLayout layout) {
  return len == 0 ? 0 : static_cast<std::size_t>(trivo::LayoutIndex(len - 1, layout) + 1);
}

// Segments of four (the smallest the kernels' rows of four allow) with and
// without padding, padded segments of 64 (a first pass's block of four
// groups in one segment), and flat storage.
const FftLayout kRowLayouts[] = {kFlat, {2, 4}, {2, 7}, {6, 70}};

TEST(Variants, FftFirstPassesMatchPlainBytes) {
  if (Avx2OrSkip() == nullptr) GTEST_SKIP() << "no AVX2 here";
  for (int size : kLengths) {
    for (FftLayout out : kRowLayouts) {
      // First radix-4 stage with m = size: 4m interleaved complex inputs.
      const std::vector<double> z = PseudoRandom(32 * static_cast<std::size_t>(size), 6u);
      const std::vector<double> tw = PseudoRandom(6 * static_cast<std::size_t>(size), 7u);
      ExpectSameOutputs("radix4First", size, PaddedLength(4 * size, out), 2,
                        [&](const PrimitiveKernels& k, std::vector<GuardedArray>& y) {
                          k.fft.radix4First(z.data(), y[0].data(), y[1].data(), out, size, tw.data());
                        });
      // First radix-16 pass with m4 = size: 16 m4 interleaved inputs; m4 = 1
      // has unit twiddles in its second layer.
      const std::vector<double> tw1 = PseudoRandom(24 * static_cast<std::size_t>(size), 8u);
      const std::vector<double> tw2 = PseudoRandom(6 * static_cast<std::size_t>(size), 9u);
      ExpectSameOutputs("radix16First", size, PaddedLength(16 * size, out), 2,
                        [&](const PrimitiveKernels& k, std::vector<GuardedArray>& y) {
                          k.fft.radix16First(z.data(), y[0].data(), y[1].data(), out, size, tw1.data(), tw2.data(),
                                             nullptr);
                        });
    }
  }
}

TEST(Variants, FftRadix16PassesMatchPlainBytes) {
  if (Avx2OrSkip() == nullptr) GTEST_SKIP() << "no AVX2 here";
  struct Case {
    int s;
    FftLayout in;
    FftLayout out;
  };
  std::vector<Case> cases;
  // Any stride on flat storage; strides dividing a segment of 16 on padded
  // layouts of different strides on each side.
  for (int s : kLengths) {
    if (s > 0) cases.push_back({s, kFlat, kFlat});
  }
  for (int s : {1, 2, 4, 8, 16}) cases.push_back({s, {4, 19}, {4, 17}});
  for (const Case& c : cases) {
    for (int m4 : {1, 2, 3, 4, 5}) {
      const int values = 16 * c.s * m4;
      const std::vector<double> xr = PseudoRandom(PaddedLength(values, c.in), 10u);
      const std::vector<double> xi = PseudoRandom(xr.size(), 11u);
      const std::vector<double> tw1 = PseudoRandom(24 * static_cast<std::size_t>(m4), 12u);
      const std::vector<double> tw2 = PseudoRandom(6 * static_cast<std::size_t>(m4), 13u);
      ExpectSameOutputs("radix16", c.s * 100 + m4, PaddedLength(values, c.out), 2,
                        [&](const PrimitiveKernels& k, std::vector<GuardedArray>& y) {
                          k.fft.radix16(xr.data(), xi.data(), c.in, y[0].data(), y[1].data(), c.out, m4, c.s,
                                        tw1.data(), tw2.data());
                        });
    }
  }
}

TEST(Variants, FftLastStageAndSplitMatchPlainBytes) {
  if (Avx2OrSkip() == nullptr) GTEST_SKIP() << "no AVX2 here";
  for (int size : kLengths) {
    const std::size_t n = static_cast<std::size_t>(size);
    for (FftLayout layout : kRowLayouts) {
      // Last radix-2 stage of stride size, from padded to other padding.
      const FftLayout other = {layout.shift, layout.stride + 1};
      const std::vector<double> hr = PseudoRandom(PaddedLength(2 * size, layout), 14u);
      const std::vector<double> hi = PseudoRandom(hr.size(), 15u);
      ExpectSameOutputs("radix2Last", size, PaddedLength(2 * size, other), 2,
                        [&](const PrimitiveKernels& k, std::vector<GuardedArray>& y) {
                          k.fft.radix2Last(hr.data(), hi.data(), layout, y[0].data(), y[1].data(), other, size);
                        });
      // Split step of halfM = size: reads 2 halfM complex values, writes the
      // slots of bins 1..halfM-1 and their mirrors in 4 halfM doubles.
      const std::vector<double> wr = PseudoRandom(n + 1, 16u), wi = PseudoRandom(n + 1, 17u);
      ExpectSameOutputs("splitReal", size, 4 * n, 1, [&](const PrimitiveKernels& k, std::vector<GuardedArray>& y) {
        for (std::size_t i = 0; i < 4 * n; ++i) y[0][i] = 0.0;
        k.fft.splitReal(hr.data(), hi.data(), layout, y[0].data(), size, wr.data(), wi.data(), 0.5);
      });
    }
  }
}

// The passes of the 8192-point transform (M = 4096 in sixteen segments of
// 256 values, 264 apart), which the vector variant runs at fixed offsets,
// with its twiddles in block order and without.
TEST(Variants, FftPassesOf8192PointsMatchPlainBytes) {
  if (Avx2OrSkip() == nullptr) GTEST_SKIP() << "no AVX2 here";
  const FftLayout area = {8, 264};
  const std::size_t padded = PaddedLength(4096, area);
  const std::vector<double> z = PseudoRandom(8192, 40u);
  const std::vector<double> tw1 = PseudoRandom(6 * 1024, 41u), tw2 = PseudoRandom(6 * 256, 42u);
  const std::vector<double> xr = PseudoRandom(padded, 43u), xi = PseudoRandom(padded, 44u);
  const std::vector<double> wr = PseudoRandom(2049, 45u), wi = PseudoRandom(2049, 46u);
  std::vector<double> firstBlocks(trivo::FirstPassBlockDoubles(256)), splitBlocks(trivo::SplitBlockDoubles(256));
  trivo::FillFirstPassBlocks(tw1.data(), tw2.data(), 256, firstBlocks.data());
  trivo::FillSplitBlocks(wr.data(), wi.data(), 256, splitBlocks.data());
  for (const bool blocked : {true, false}) {
    const double* first = blocked ? firstBlocks.data() : nullptr;
    const double* split = blocked ? splitBlocks.data() : nullptr;
    ExpectSameOutputs("radix16First", blocked, padded, 2, [&](const PrimitiveKernels& k, std::vector<GuardedArray>& y) {
      k.fft.radix16First(z.data(), y[0].data(), y[1].data(), area, 256, tw1.data(), tw2.data(), first);
    });
    ExpectSameOutputs("radix16", blocked, padded, 2, [&](const PrimitiveKernels& k, std::vector<GuardedArray>& y) {
      k.fft.radix16(xr.data(), xi.data(), area, y[0].data(), y[1].data(), area, 16, 16, tw1.data(), tw2.data());
    });
    ExpectSameOutputs("radix16LastSplit", blocked, 8192, 1,
                      [&](const PrimitiveKernels& k, std::vector<GuardedArray>& y) {
                        k.fft.radix16LastSplit(xr.data(), xi.data(), area, 256, tw1.data(), y[0].data(), wr.data(),
                                               wi.data(), 0.5, split);
                      });
  }
}

// Strides of the fused last pass and the layouts it may read: flat storage,
// and segments of s values (one input a segment) with and without padding.
struct LastPassCase {
  int s;
  FftLayout in;
};

std::vector<LastPassCase> LastPassCases() {
  std::vector<LastPassCase> cases;
  for (int s : {2, 4, 6, 8, 16, 24, 32, 64}) cases.push_back({s, kFlat});
  for (int shift : {3, 4, 5, 6}) {
    for (int pad : {0, 3, 8}) cases.push_back({1 << shift, {shift, (1 << shift) + pad}});
  }
  return cases;
}

// The fused pass does what the separate last radix-16 pass and split do,
// bins 0, M/2 and M included, bit for bit (plain variant, any processor).
TEST(Variants, FftFusedLastPassEqualsLastPassThenSplit) {
  const trivo::FftKernels& k = trivo::PlainKernels().fft;
  for (const LastPassCase& c : LastPassCases()) {
    const int m = 16 * c.s;
    const std::size_t n = static_cast<std::size_t>(m);
    const std::vector<double> xr = PseudoRandom(PaddedLength(m, c.in), 20u + static_cast<std::uint32_t>(c.s));
    const std::vector<double> xi = PseudoRandom(xr.size(), 21u);
    const std::vector<double> tw1 = PseudoRandom(24, 22u), tw2 = PseudoRandom(6, 23u);
    const std::vector<double> wr = PseudoRandom(n / 2 + 1, 24u), wi = PseudoRandom(n / 2 + 1, 25u);
    const double half = 0.5 / 3.0;

    std::vector<double> zr(n), zi(n);
    k.radix16(xr.data(), xi.data(), c.in, zr.data(), zi.data(), kFlat, 1, c.s, tw1.data(), tw2.data());
    std::vector<double> want(2 * n, 0.0);
    k.splitReal(zr.data(), zi.data(), kFlat, want.data(), m / 2, wr.data(), wi.data(), half);
    const double scale = 2.0 * half;
    want[0] = (zr[0] + zi[0]) * scale;
    want[2 * n - 1] = (zr[0] - zi[0]) * scale;
    want[n - 1] = zr[n / 2] * scale;
    want[n] = -zi[n / 2] * scale;

    GuardedArray got(2 * n);
    k.radix16LastSplit(xr.data(), xi.data(), c.in, c.s, tw1.data(), got.data(), wr.data(), wi.data(), half, nullptr);
    EXPECT_TRUE(got.GuardsIntact()) << "s " << c.s;
    EXPECT_TRUE(SameBytes(got.data(), want.data(), 2 * n)) << "s " << c.s << " stride " << c.in.stride;
  }
}

TEST(Variants, FftFusedLastPassMatchesPlainBytes) {
  if (Avx2OrSkip() == nullptr) GTEST_SKIP() << "no AVX2 here";
  for (const LastPassCase& c : LastPassCases()) {
    const std::size_t n = 16 * static_cast<std::size_t>(c.s);
    const std::vector<double> xr = PseudoRandom(PaddedLength(16 * c.s, c.in), 26u);
    const std::vector<double> xi = PseudoRandom(xr.size(), 27u);
    const std::vector<double> tw1 = PseudoRandom(24, 28u);
    const std::vector<double> wr = PseudoRandom(n / 2 + 1, 29u), wi = PseudoRandom(n / 2 + 1, 30u);
    ExpectSameOutputs("radix16LastSplit", c.s * 1000 + c.in.stride, 2 * n, 1,
                      [&](const PrimitiveKernels& k, std::vector<GuardedArray>& y) {
                        k.fft.radix16LastSplit(xr.data(), xi.data(), c.in, c.s, tw1.data(), y[0].data(), wr.data(),
                                               wi.data(), 0.25, nullptr);
                      });
  }
}

}  // namespace
