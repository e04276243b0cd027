// Full linear convolution: a direct sum for short inputs, real FFTs with
// overlap-add for long ones.
#include "engine/primitives/convolve.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/primitives/fft.h"
#include "engine/primitives/status.h"

namespace trivo {

namespace {

constexpr std::int64_t kFftMinResult = 150;
constexpr int kFftMinShorter = 32;
constexpr int kMaxFftOrder = 27;

void ConvolveDirect(const double* src1, int len1, const double* src2, int len2, double* dst) {
  const std::int64_t total = std::int64_t{len1} + len2 - 1;
  for (std::int64_t k = 0; k < total; ++k) {
    const std::int64_t first = std::max<std::int64_t>(0, k - (len2 - 1));
    const std::int64_t last = std::min<std::int64_t>(k, len1 - 1);
    double sum = 0.0;
    for (std::int64_t i = first; i <= last; ++i) sum += src1[i] * src2[k - i];
    dst[k] = sum;
  }
}

// Bin k (0..n/2) of a packed real spectrum of length n.
void Bin(const double* packed, int n, int k, double* re, double* im) {
  if (k == 0) {
    *re = packed[0];
    *im = 0.0;
  } else if (k == n / 2) {
    *re = packed[n - 1];
    *im = 0.0;
  } else {
    *re = packed[2 * k - 1];
    *im = packed[2 * k];
  }
}

// Working memory of the FFT path: one spec and four arrays in one block.
class FftConvolver {
 public:
  ~FftConvolver() {
    if (spec_ != nullptr) FftFree(spec_);
    std::free(memory_);
  }

  int Prepare(int order, const double* kernel, int kernelLen) {
    n_ = 1 << order;
    if (const int status = FftInitReal(&spec_, order, 8, 0)) return status;
    int workBytes = 0;
    FftGetBufferSize(spec_, &workBytes);
    memory_ = std::malloc(3 * static_cast<std::size_t>(n_) * sizeof(double) + static_cast<std::size_t>(workBytes));
    if (memory_ == nullptr) return kStatusNoMemory;
    kernelSpectrum_ = static_cast<double*>(memory_);
    block_ = kernelSpectrum_ + n_;
    spectrum_ = block_ + n_;
    work_ = workBytes != 0 ? reinterpret_cast<std::uint8_t*>(spectrum_ + n_) : nullptr;
    std::fill(block_, block_ + n_, 0.0);
    std::copy(kernel, kernel + kernelLen, block_);
    FftForwardReal(block_, kernelSpectrum_, spec_, work_);
    return kStatusOk;
  }

  int Size() const { return n_; }

  // Writes the circular convolution of input (zero-padded to n) with the
  // kernel into block_; with n >= len + kernelLen - 1 it is the linear one.
  const double* ConvolveBlock(const double* input, int len) {
    std::fill(block_ + len, block_ + n_, 0.0);
    std::copy(input, input + len, block_);
    FftForwardReal(block_, spectrum_, spec_, work_);
    // Y = B K is Hermitian, so its inverse transform is real:
    //   y[m] = (Re F[m] + Im F[m]) / n,  F the forward transform of
    //   s[k] = Re Y[k] + Im Y[k]   (k > n/2: Re Y[n-k] - Im Y[n-k]).
    const int half = n_ / 2;
    for (int k = 0; k <= half; ++k) {
      double bRe, bIm, kRe, kIm;
      Bin(spectrum_, n_, k, &bRe, &bIm);
      Bin(kernelSpectrum_, n_, k, &kRe, &kIm);
      const double yRe = bRe * kRe - bIm * kIm;
      const double yIm = bRe * kIm + bIm * kRe;
      block_[k] = yRe + yIm;
      if (k != 0 && k != half) block_[n_ - k] = yRe - yIm;
    }
    FftForwardReal(block_, spectrum_, spec_, work_);
    const double invN = 1.0 / n_;
    for (int m = 0; m <= half; ++m) {
      double fRe, fIm;
      Bin(spectrum_, n_, m, &fRe, &fIm);
      block_[m] = (fRe + fIm) * invN;
      if (m != 0 && m != half) block_[n_ - m] = (fRe - fIm) * invN;
    }
    return block_;
  }

 private:
  FftSpecReal* spec_ = nullptr;
  void* memory_ = nullptr;
  double* kernelSpectrum_ = nullptr;
  double* block_ = nullptr;
  double* spectrum_ = nullptr;
  std::uint8_t* work_ = nullptr;
  int n_ = 0;
};

int OrderAtLeast(std::int64_t size) {
  int order = 0;
  while ((std::int64_t{1} << order) < size) ++order;
  return order;
}

int ConvolveByFft(const double* longer, int lenLong, const double* shorter, int lenShort, double* dst) {
  const std::int64_t total = std::int64_t{lenLong} + lenShort - 1;
  // One transform of the whole result, or overlap-add of blocks when the
  // longer input is at least three times the shorter.
  int order = lenLong >= 3 * static_cast<std::int64_t>(lenShort) ? OrderAtLeast(4 * std::int64_t{lenShort})
                                                                : OrderAtLeast(total);
  order = std::min(order, kMaxFftOrder);
  FftConvolver convolver;
  if (const int status = convolver.Prepare(order, shorter, lenShort)) return status;
  const int n = convolver.Size();
  const int blockLen = n - lenShort + 1;
  std::fill(dst, dst + total, 0.0);
  for (std::int64_t start = 0; start < lenLong; start += blockLen) {
    const int len = static_cast<int>(std::min<std::int64_t>(blockLen, lenLong - start));
    const double* y = convolver.ConvolveBlock(longer + start, len);
    const int produced = len + lenShort - 1;
    for (int i = 0; i < produced; ++i) dst[start + i] += y[i];
  }
  return kStatusOk;
}

}  // namespace

int Convolve(const double* src1, int len1, const double* src2, int len2, double* dst) {
  if (src1 == nullptr || src2 == nullptr || dst == nullptr) return kStatusNullPointer;
  if (len1 <= 0 || len2 <= 0) return kStatusBadLength;
  const bool firstLonger = len1 >= len2;
  const int lenShort = firstLonger ? len2 : len1;
  const std::int64_t total = std::int64_t{len1} + len2 - 1;
  // The FFT path is bounded by the largest transform: the shorter input must
  // fit a block of at most half of it.
  const bool fftFits = lenShort <= (1 << (kMaxFftOrder - 1));
  if (total >= kFftMinResult && lenShort >= kFftMinShorter && fftFits) {
    return firstLonger ? ConvolveByFft(src1, len1, src2, len2, dst) : ConvolveByFft(src2, len2, src1, len1, dst);
  }
  ConvolveDirect(src1, len1, src2, len2, dst);
  return kStatusOk;
}

}  // namespace trivo
