// Processor variants of the hot kernels, bound through one table each. The
// public operations check their arguments and then call the kernels of the
// variant chosen once at start-up. Every variant computes bit-identical
// results: the arithmetic of each element is written out in one fixed order
// and no variant contracts into fused multiply-adds.
//
// Kernels take already checked arguments (non-null, len > 0).
#pragma once

#include "engine/primitives/fft_layout.h"

namespace trivo {

struct VectorKernels {
  void (*set)(double value, double* dst, int len);
  void (*mulConst)(const double* src, double value, double* dst, int len);
  void (*addConst)(const double* src, double value, double* dst, int len);
  void (*add)(const double* src1, const double* src2, double* dst, int len);
  void (*mul)(const double* src1, const double* src2, double* dst, int len);
};

// Filters len samples in place with normalised taps b[0..N], a[1..N] (a[0] is
// unused) and delay line d[0..N-1].
struct IirKernels {
  void (*filter)(double* srcDst, int len, int order, const double* b, const double* a, double* d);
};

// The stages of the real FFT: an M-point complex Stockham FFT on split real
// and imaginary arrays, then the split of its result into the real spectrum.
// Twiddles of a radix-4 stage of span n = 4m are six arrays of m values:
// Re and Im of W^p, W^2p, W^3p with W = e^(-2 pi i / n), p = 0..m-1.
// A radix-16 pass is two such stages in one sweep: the stage of span 4m =
// 16 m4 (twiddles tw1) and the next, of span m (tw2; unit twiddles when
// m4 = 1, the last stage).
//
// Arrays of M values are stored as FftLayout segments. A stage of stride s
// moves runs of s logical values starting at multiples of s; each such run
// must lie within one segment (s divides the segment, or one segment holds
// the whole array).
struct FftKernels {
  // First radix-4 stage (stride 1): reads M = 4m interleaved complex values z.
  void (*radix4First)(const double* z, double* yr, double* yi, FftLayout out, int m, const double* twiddles);
  // First two radix-4 stages (strides 1 and 4) of M = 16 m4 interleaved
  // complex values z. blocks is null or holds the same twiddles in block
  // order (FillFirstPassBlocks), which a variant may read instead.
  void (*radix16First)(const double* z, double* yr, double* yi, FftLayout out, int m4, const double* tw1,
                       const double* tw2, const double* blocks);
  // Two radix-4 stages of strides s and 4s on split arrays, M = 16 s m4.
  void (*radix16)(const double* xr, const double* xi, FftLayout in, double* yr, double* yi, FftLayout out,
                  int m4, int s, const double* tw1, const double* tw2);
  // Last radix-2 stage (span 2, stride s = M/2) when M is not a power of 4.
  void (*radix2Last)(const double* xr, const double* xi, FftLayout in, double* yr, double* yi, FftLayout out,
                     int s);
  // Packs the N = 2M point real spectrum from the M-point complex result Z:
  // bins 1..M/2-1 and their mirrors, with W^k in wr/wi and the scale folded
  // into half = scale / 2. Bins 0, M/2 and M are left to the caller.
  void (*splitReal)(const double* zr, const double* zi, FftLayout in, double* dst, int halfM, const double* wr,
                    const double* wi, double half);
  // The last radix-16 pass (m4 = 1, stride s = M / 16, s even) and the split
  // in one sweep: writes all 2M packed doubles of dst, bins 0, M / 2 and M
  // included, as radix16 into an array and splitReal would with the scale
  // 2 half. blocks is null or holds wr and wi in block order
  // (FillSplitBlocks), which a variant may read instead.
  void (*radix16LastSplit)(const double* xr, const double* xi, FftLayout in, int s, const double* tw1,
                           double* dst, const double* wr, const double* wi, double half, const double* blocks);
};

struct PrimitiveKernels {
  const char* name;
  VectorKernels vector;
  IirKernels iir;
  FftKernels fft;
};

// The portable variant, always available.
const PrimitiveKernels& PlainKernels();
// The AVX2 variant, or null when it is not built for this target.
const PrimitiveKernels* Avx2Kernels();
// Whether the processor runs AVX2 code.
bool ProcessorHasAvx2();
// The variant chosen once at start-up for this processor.
const PrimitiveKernels& ActiveKernels();

}  // namespace trivo
