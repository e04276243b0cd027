// Each processor variant's kernels against the plain ones, byte for byte, on
// odd sizes with guard words around every output.
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/fft_butterflies.h"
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

// Values an array of len logical values in quarters of q, stride apart,
// occupies.
std::size_t PaddedLength(int len, int q, int stride) {
  return len == 0 ? 0 : static_cast<std::size_t>(trivo::PaddedIndex(len - 1, q, stride) + 1);
}

TEST(Variants, FftStagesMatchPlainBytes) {
  if (Avx2OrSkip() == nullptr) GTEST_SKIP() << "no AVX2 here";
  for (int size : kLengths) {
    const std::size_t n = static_cast<std::size_t>(size);
    // Padded quarters on one side or both, and plain contiguous arrays.
    for (int pad : {0, 3}) {
      // First radix-4 stage with m = size: 4m interleaved complex inputs.
      const std::vector<double> z = PseudoRandom(8 * n, 6u), tw = PseudoRandom(6 * n, 7u);
      const int q1 = size > 0 ? size : 1;
      ExpectSameOutputs("radix4First", size, PaddedLength(4 * size, q1, q1 + pad), 2,
                        [&](const PrimitiveKernels& k, std::vector<GuardedArray>& out) {
                          k.fft.radix4First(z.data(), out[0].data(), out[1].data(), q1 + pad, size, tw.data());
                        });
      // Radix-4 stages of stride s = size for a few m.
      for (int m : {1, 2, 3, 4, 5, 8}) {
        if (size == 0) break;
        const int q = m * size;
        const std::vector<double> xr = PseudoRandom(PaddedLength(4 * q, q, q + 2 * pad), 8u);
        const std::vector<double> xi = PseudoRandom(xr.size(), 9u);
        const std::vector<double> w = PseudoRandom(6 * static_cast<std::size_t>(m), 10u);
        ExpectSameOutputs("radix4", size, PaddedLength(4 * q, q, q + pad), 2,
                          [&](const PrimitiveKernels& k, std::vector<GuardedArray>& out) {
                            k.fft.radix4(xr.data(), xi.data(), q + 2 * pad, out[0].data(), out[1].data(), q + pad,
                                         m, size, w.data());
                          });
      }
      // Last radix-2 stage of stride size.
      const int q2 = size / 2 > 0 ? size / 2 : 1;
      const std::vector<double> hr = PseudoRandom(PaddedLength(2 * size, q2, q2 + pad), 11u);
      const std::vector<double> hi = PseudoRandom(hr.size(), 12u);
      ExpectSameOutputs("radix2Last", size, PaddedLength(2 * size, q2, q2 + 2 * pad), 2,
                        [&](const PrimitiveKernels& k, std::vector<GuardedArray>& out) {
                          k.fft.radix2Last(hr.data(), hi.data(), q2 + pad, out[0].data(), out[1].data(),
                                           q2 + 2 * pad, size);
                        });
      // Split step of halfM = size: reads 2 halfM complex values, writes the
      // slots of bins 1..halfM-1 and their mirrors in 4 halfM doubles.
      const int qs = size / 2 > 0 ? size / 2 : 1;
      const std::vector<double> sr = PseudoRandom(PaddedLength(2 * size, qs, qs + pad), 15u);
      const std::vector<double> si = PseudoRandom(sr.size(), 16u);
      const std::vector<double> wr = PseudoRandom(n + 1, 13u), wi = PseudoRandom(n + 1, 14u);
      ExpectSameOutputs("splitReal", size, 4 * n, 1, [&](const PrimitiveKernels& k, std::vector<GuardedArray>& out) {
        for (std::size_t i = 0; i < 4 * n; ++i) out[0][i] = 0.0;
        k.fft.splitReal(sr.data(), si.data(), qs + pad, out[0].data(), size, wr.data(), wi.data(), 0.5);
      });
    }
  }
}

}  // namespace
