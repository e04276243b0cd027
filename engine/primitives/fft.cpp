// The real FFT spec and transforms. N = 2M real samples are read as the M
// complex values z[n] = x[2n] + i x[2n+1]; an M-point complex Stockham FFT
// ping-pongs between two areas of the work buffer, and a final split step
// turns its result into the packed real spectrum. Its radix-4 stages run in
// pairs as radix-16 passes, so the data crosses memory half as often (a
// single radix-4 pass first when their number is odd); one radix-2 stage
// ends it when M is not a power of 4.
#include "engine/primitives/fft.h"

#include <cmath>
#include <cstdint>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/primitives/fft_layout.h"
#include "engine/primitives/fft_tables.h"
#include "engine/primitives/object_kind.h"
#include "engine/primitives/status.h"
#include "engine/primitives/variants.h"

namespace trivo {

namespace {

constexpr int kMaxOrder = 27;
constexpr int kMaxRadix4Stages = 13;  // log4 of the largest M, 2^26
constexpr std::size_t kAlignment = 64;
constexpr int kImagGap = 16;       // doubles between the halves of an area
constexpr int kSegmentPad = 8;     // doubles after each sixteenth of a large area
constexpr int kPaddedFrom = 64;    // complex points from which sixteenths are padded
constexpr int kSegments = 16;
constexpr std::size_t kBlockedM = 4096;  // the 8192-point transform

int Log2(std::size_t v) {
  int bits = 0;
  while ((std::size_t{1} << bits) < v) ++bits;
  return bits;
}

// The layout of a work area for M complex points: sixteen padded segments,
// or one plain array for small transforms, whose areas fit the first-level
// cache anyway.
FftLayout AreaLayout(std::size_t m) {
  if (m < static_cast<std::size_t>(kPaddedFrom)) return {Log2(m), static_cast<int>(m)};
  return {Log2(m / kSegments), static_cast<int>(m / kSegments) + kSegmentPad};
}

// Doubles of one work area (real half, gap, imaginary half).
std::size_t AreaDoubles(std::size_t m) {
  const FftLayout layout = AreaLayout(m);
  const std::size_t half = m < static_cast<std::size_t>(kPaddedFrom) ? m : kSegments * static_cast<std::size_t>(layout.stride);
  return 2 * half + kImagGap;
}

// Both areas live in the work buffer unless its size would not fit an int
// (the largest order); then the destination serves as the second area.
bool SecondAreaInBuffer(std::size_t m) {
  return 2 * AreaDoubles(m) * sizeof(double) + kAlignment <= static_cast<std::size_t>(INT32_MAX);
}

std::size_t WorkDoubles(std::size_t m) { return (SecondAreaInBuffer(m) ? 2 : 1) * AreaDoubles(m); }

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
  // The first pass's and the split's twiddles again in block order, for
  // M = kBlockedM only (null otherwise): the vector variant runs that size's
  // passes at fixed offsets, where the twiddles of the sixteen strided
  // inputs would otherwise crowd a few cache sets.
  const double* firstBlocks;
  const double* splitBlocks;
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

// A ping-pong area of the complex stages: M real and M imaginary parts.
struct Area {
  double* re;
  double* im;
  FftLayout layout;
};

// The general path, N >= 8. work holds WorkDoubles(m) aligned doubles; src
// may equal dst.
void Transform(const double* src, double* dst, const FftSpecReal* spec, double* work) {
  const FftKernels& k = ActiveKernels().fft;
  const std::size_t mSize = std::size_t{1} << (spec->order - 1);
  const int m = static_cast<int>(mSize);  // complex points
  const int radix4 = spec->radix4Stages;
  const bool oddRadix4 = radix4 % 2 == 1;
  const int passes = (oddRadix4 ? 1 : 0) + radix4 / 2 + (spec->radix2Last ? 1 : 0);
  const FftLayout padded = AreaLayout(mSize);
  const std::size_t areaDoubles = AreaDoubles(mSize);
  const std::size_t halfDoubles = (areaDoubles - kImagGap) / 2;
  Area areas[2] = {{work, work + halfDoubles + kImagGap, padded}, {dst, dst + m, {Log2(mSize), m}}};
  if (SecondAreaInBuffer(mSize)) {
    double* second = work + areaDoubles;
    areas[1] = {second, second + halfDoubles + kImagGap, padded};
  }
  // When M is a power of 16 from 256 on, the last radix-16 pass writes the
  // packed spectrum itself, the split fused in; both areas are then in the
  // buffer, so no pass writes over src. Otherwise the last pass must land in
  // the first area, which the split reads.
  const bool fused = !oddRadix4 && !spec->radix2Last && radix4 >= 4 && SecondAreaInBuffer(mSize);
  const int areaPasses = fused ? passes - 1 : passes;
  const double* input = src;
  if (!fused && (passes - 1) % 2 == 1 && areas[1].re == dst && src == dst) {
    // The first pass would write over its own input: read a copy.
    std::memcpy(work, src, mSize * 2 * sizeof(double));
    input = work;
  }
  Area out = areas[(areaPasses - 1) % 2];
  int stage;
  int s;
  if (oddRadix4) {
    k.radix4First(input, out.re, out.im, out.layout, m / 4, spec->stageTwiddles[0]);
    stage = 1;
    s = 4;
  } else {
    k.radix16First(input, out.re, out.im, out.layout, m / 16, spec->stageTwiddles[0], spec->stageTwiddles[1],
                   spec->firstBlocks);
    stage = 2;
    s = 16;
  }
  for (int pass = 1; pass < areaPasses; ++pass) {
    const Area in = out;
    out = areas[(areaPasses - 1 - pass) % 2];
    if (stage < radix4) {
      k.radix16(in.re, in.im, in.layout, out.re, out.im, out.layout, m / (16 * s), s, spec->stageTwiddles[stage],
                spec->stageTwiddles[stage + 1]);
      stage += 2;
      s *= 16;
    } else {
      k.radix2Last(in.re, in.im, in.layout, out.re, out.im, out.layout, m / 2);
    }
  }
  const double scale = spec->scale;
  if (fused) {
    k.radix16LastSplit(out.re, out.im, out.layout, s, spec->stageTwiddles[stage], dst, spec->splitRe, spec->splitIm,
                       0.5 * scale, spec->splitBlocks);
    return;
  }
  const Area& z = areas[0];
  const int halfM = m / 2;
  k.splitReal(z.re, z.im, z.layout, dst, halfM, spec->splitRe, spec->splitIm, 0.5 * scale);
  const int middle = LayoutIndex(halfM, z.layout);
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
  const bool blocked = m == kBlockedM;
  const int m4 = static_cast<int>(m / 16), lastStride = static_cast<int>(m / 16);
  const std::size_t blockDoubles =
      blocked ? static_cast<std::size_t>(FirstPassBlockDoubles(m4) + SplitBlockDoubles(lastStride)) : 0;
  const std::size_t header = AlignUp(sizeof(FftSpecReal));
  const std::size_t bytes = header + (stageDoubles + 2 * splitDoubles + blockDoubles) * sizeof(double);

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
    table += 2 * splitDoubles;
  }
  if (blocked) {
    // M = 4096: the first pass is a radix-16 one of m4 = M / 16 and the last
    // the fused one of stride M / 16.
    FillFirstPassBlocks(spec->stageTwiddles[0], spec->stageTwiddles[1], m4, table);
    spec->firstBlocks = table;
    table += FirstPassBlockDoubles(m4);
    FillSplitBlocks(spec->splitRe, spec->splitIm, lastStride, table);
    spec->splitBlocks = table;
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
