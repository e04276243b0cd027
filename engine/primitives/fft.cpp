// The real FFT spec and transforms. N = 2M real samples are read as the M
// complex values z[n] = x[2n] + i x[2n+1]; an M-point complex Stockham FFT
// (radix-4 stages, one radix-2 stage when M is not a power of 4) ping-pongs
// between the destination and the work buffer, and a final split step turns
// its result into the packed real spectrum.
#include "engine/primitives/fft.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/primitives/fft_butterflies.h"
#include "engine/primitives/fft_tables.h"
#include "engine/primitives/object_kind.h"
#include "engine/primitives/status.h"
#include "engine/primitives/variants.h"

namespace trivo {

namespace {

constexpr int kMaxOrder = 27;
constexpr int kMaxRadix4Stages = 13;  // log4 of the largest M, 2^26
constexpr std::size_t kAlignment = 64;
constexpr int kImagGap = 16;     // doubles between the halves of the work area
constexpr int kQuarterPad = 8;   // doubles after each quarter of a large work area
constexpr int kPaddedFrom = 64;  // complex points from which quarters are padded

// Doubles of work area for M complex points.
std::size_t WorkDoubles(std::size_t m) {
  const std::size_t pad = m >= static_cast<std::size_t>(kPaddedFrom) ? kQuarterPad : 0;
  return 2 * (m + 4 * pad) + kImagGap;
}

}  // namespace

struct FftSpecReal {
  std::uint32_t kind;
  int order;
  int flag;
  int hint;
  int bufferBytes;  // 0 for N <= 4, else the work area plus kAlignment
  double scale;     // 1/N, 1/sqrt(N) or 1
  int radix4Stages;
  bool radix2Last;
  const double* stageTwiddles[kMaxRadix4Stages];  // six arrays of m values per stage
  const double* splitRe;  // Re W^k, k = 0..M/2, W = e^(-2 pi i / N)
  const double* splitIm;
};

namespace {

bool IsFftSpec(const FftSpecReal* spec) { return HasKind(spec, kKindFftSpecReal); }

double ScaleFor(int flag, int order) {
  const double n = std::ldexp(1.0, order);
  if (flag == 1) return 1.0 / n;
  if (flag == 4) return 1.0 / std::sqrt(n);
  return 1.0;
}

std::size_t AlignUp(std::size_t bytes) { return (bytes + kAlignment - 1) / kAlignment * kAlignment; }

// Table doubles of the radix-4 stages for M complex points.
std::size_t StageTwiddleCount(std::size_t m4) {
  std::size_t total = 0;
  for (std::size_t span = m4; span >= 4; span /= 4) total += 6 * (span / 4);
  return total;
}

void FillStageTwiddles(double* table, std::int64_t span) {
  const std::int64_t m = span / 4;
  for (std::int64_t p = 0; p < m; ++p) {
    for (int r = 1; r <= 3; ++r) {
      Twiddle(r * p, span, &table[(2 * (r - 1)) * m + p], &table[(2 * (r - 1) + 1) * m + p]);
    }
  }
}

// Transforms of N = 1, 2, 4, written out.
void TransformTiny(const double* x, double* dst, const FftSpecReal* spec) {
  const double s = spec->scale;
  if (spec->order == 0) {
    dst[0] = x[0] * s;
  } else if (spec->order == 1) {
    const double x0 = x[0], x1 = x[1];
    dst[0] = (x0 + x1) * s;
    dst[1] = (x0 - x1) * s;
  } else {
    const double x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3];
    dst[0] = ((x0 + x2) + (x1 + x3)) * s;
    dst[1] = (x0 - x2) * s;
    dst[2] = (x3 - x1) * s;
    dst[3] = ((x0 + x2) - (x1 + x3)) * s;
  }
}

// A ping-pong area of the complex stages: M real and M imaginary parts, each
// as four quarters of M/4 values starting stride values apart.
struct Area {
  double* re;
  double* im;
  int stride;
};

// Padding after each quarter of the work area: none for small transforms,
// whose areas fit the first-level cache anyway.
int QuarterStride(int m) { return m >= kPaddedFrom ? m / 4 + kQuarterPad : m / 4; }

// The general path, N >= 8. work holds WorkDoubles(m) aligned doubles; src
// may equal dst.
void Transform(const double* src, double* dst, const FftSpecReal* spec, double* work) {
  const FftKernels& k = ActiveKernels().fft;
  const int m = 1 << (spec->order - 1);  // complex points
  const int stages = spec->radix4Stages + (spec->radix2Last ? 1 : 0);
  // The last stage must land in the work area. There the quarters are padded
  // and the imaginary half starts a little further on, so that the inputs of
  // a butterfly do not compete for one cache set.
  const int stride = QuarterStride(m);
  const Area areas[2] = {{work, work + 4 * stride + kImagGap, stride}, {dst, dst + m, m / 4}};
  const double* input = src;
  if ((stages - 1) % 2 == 1 && src == dst) {
    // The first stage would write over its own input: read a copy.
    std::memcpy(work, src, static_cast<std::size_t>(2 * m) * sizeof(double));
    input = work;
  }
  Area out = areas[(stages - 1) % 2];
  k.radix4First(input, out.re, out.im, out.stride, m / 4, spec->stageTwiddles[0]);
  int s = 4;
  for (int stage = 1; stage < stages; ++stage) {
    const Area in = out;
    out = areas[(stages - 1 - stage) % 2];
    if (stage < spec->radix4Stages) {
      const int span = m / s;
      k.radix4(in.re, in.im, in.stride, out.re, out.im, out.stride, span / 4, s, spec->stageTwiddles[stage]);
      s *= 4;
    } else {
      k.radix2Last(in.re, in.im, in.stride, out.re, out.im, out.stride, m / 2);
    }
  }
  const Area& z = areas[0];
  const double scale = spec->scale;
  const int halfM = m / 2;
  k.splitReal(z.re, z.im, z.stride, dst, halfM, spec->splitRe, spec->splitIm, 0.5 * scale);
  const int middle = PaddedIndex(halfM, m / 4, z.stride);
  dst[0] = (z.re[0] + z.im[0]) * scale;
  dst[2 * m - 1] = (z.re[0] - z.im[0]) * scale;
  dst[2 * halfM - 1] = z.re[middle] * scale;
  dst[2 * halfM] = -z.im[middle] * scale;
}

int Run(const double* src, double* dst, const FftSpecReal* spec, std::uint8_t* buffer) {
  if (spec->bufferBytes == 0) {
    TransformTiny(src, dst, spec);
    return kStatusOk;
  }
  void* owned = nullptr;
  if (buffer == nullptr) {
    owned = std::malloc(static_cast<std::size_t>(spec->bufferBytes));
    if (owned == nullptr) return kStatusNoMemory;
    buffer = static_cast<std::uint8_t*>(owned);
  }
  const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(buffer);
  double* work = reinterpret_cast<double*>((address + kAlignment - 1) / kAlignment * kAlignment);
  Transform(src, dst, spec, work);
  std::free(owned);
  return kStatusOk;
}

}  // namespace

int FftInitReal(FftSpecReal** out, int order, int flag, int hint) {
  if (out == nullptr) return kStatusNullPointer;
  if (order < 0 || order > kMaxOrder) return kStatusBadFftOrder;
  if (flag != 1 && flag != 2 && flag != 4 && flag != 8) return kStatusBadFftFlag;

  const std::size_t m = order >= 3 ? std::size_t{1} << (order - 1) : 0;
  int radix4Stages = 0;
  for (std::size_t span = m; span >= 4; span /= 4) ++radix4Stages;
  const bool radix2Last = m != 0 && (order - 1) % 2 == 1;
  const std::size_t stageDoubles = m != 0 ? StageTwiddleCount(m) : 0;
  const std::size_t splitDoubles = m != 0 ? m / 2 + 1 : 0;
  const std::size_t header = AlignUp(sizeof(FftSpecReal));
  const std::size_t bytes = header + (stageDoubles + 2 * splitDoubles) * sizeof(double);

  void* block = std::malloc(bytes);
  if (block == nullptr) return kStatusNoMemory;
  FftSpecReal* spec = new (block) FftSpecReal{};
  spec->kind = kKindFftSpecReal;
  spec->order = order;
  spec->flag = flag;
  spec->hint = hint;
  spec->scale = ScaleFor(flag, order);
  spec->bufferBytes = m != 0 ? static_cast<int>(WorkDoubles(m) * sizeof(double) + kAlignment) : 0;
  spec->radix4Stages = radix4Stages;
  spec->radix2Last = radix2Last;

  double* table = reinterpret_cast<double*>(static_cast<unsigned char*>(block) + header);
  std::size_t span = m;
  for (int stage = 0; stage < radix4Stages; ++stage, span /= 4) {
    FillStageTwiddles(table, static_cast<std::int64_t>(span));
    spec->stageTwiddles[stage] = table;
    table += 6 * (span / 4);
  }
  if (m != 0) {
    double* re = table;
    double* im = table + splitDoubles;
    const std::int64_t n = static_cast<std::int64_t>(2 * m);
    for (std::size_t k = 0; k < splitDoubles; ++k) Twiddle(static_cast<std::int64_t>(k), n, &re[k], &im[k]);
    spec->splitRe = re;
    spec->splitIm = im;
  }
  *out = spec;
  return kStatusOk;
}

int FftGetBufferSize(const FftSpecReal* spec, int* size) {
  if (spec == nullptr || size == nullptr) return kStatusNullPointer;
  if (!IsFftSpec(spec)) return kStatusWrongObject;
  *size = spec->bufferBytes;
  return kStatusOk;
}

int FftForwardReal(const double* src, double* dst, const FftSpecReal* spec, std::uint8_t* buffer) {
  if (src == nullptr || dst == nullptr || spec == nullptr) return kStatusNullPointer;
  if (!IsFftSpec(spec)) return kStatusWrongObject;
  return Run(src, dst, spec, buffer);
}

int FftForwardRealInPlace(double* srcDst, const FftSpecReal* spec, std::uint8_t* buffer) {
  if (srcDst == nullptr || spec == nullptr) return kStatusNullPointer;
  if (!IsFftSpec(spec)) return kStatusWrongObject;
  return Run(srcDst, srcDst, spec, buffer);
}

int FftFree(FftSpecReal* spec) {
  if (spec == nullptr) return kStatusNullPointer;
  if (!IsFftSpec(spec)) return kStatusWrongObject;
  spec->kind = kKindFreed;
  spec->~FftSpecReal();
  std::free(spec);
  return kStatusOk;
}

}  // namespace trivo
