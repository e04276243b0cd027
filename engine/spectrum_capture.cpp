#include "engine/spectrum_capture.h"

#include <cstring>

#include "engine/primitives/vector.h"

namespace trivo {

namespace {

constexpr std::size_t kHistoryBytes = sizeof(double) * kSpectrumHistoryLength;

}  // namespace

SpectrumCapture::SpectrumCapture(const SpectrumCapture& other) {
  // No reader has this one yet: the published history is also the one read.
  std::memcpy(histories_[published_], other.histories_[other.published_], kHistoryBytes);
}

SpectrumCapture& SpectrumCapture::operator=(const SpectrumCapture& other) {
  // The source's published history is never this one's spare, itself included.
  std::memcpy(histories_[spare_], other.histories_[other.published_], kHistoryBytes);
  Publish();
  return *this;
}

void SpectrumCapture::Append(const double* block, double scale, int n) {
  if (n <= 0) return;
  double* next = histories_[spare_];
  if (n < kSpectrumHistoryLength) {
    const int kept = kSpectrumHistoryLength - n;
    std::memcpy(next, histories_[published_] + n, sizeof(double) * static_cast<std::size_t>(kept));
    VecMulConst(block, scale, next + kept, n);
  } else {
    VecMulConst(block + (n - kSpectrumHistoryLength), scale, next, kSpectrumHistoryLength);
  }
  Publish();
}

void SpectrumCapture::Clear() {
  std::memset(histories_[spare_], 0, kHistoryBytes);
  Publish();
}

void SpectrumCapture::Publish() {
  // Release: the reader that takes this history sees it whole. Acquire: the
  // history handed back was last read by the reader before it let go of it.
  published_ = spare_;
  spare_ = handOver_.exchange(spare_ | kFresh, std::memory_order_acq_rel) & kIndexMask;
}

const double* SpectrumCapture::LatestHistory() const {
  // Only Process sets the flag, so one seen here is still set at the exchange.
  if (handOver_.load(std::memory_order_relaxed) & kFresh) {
    reading_ = handOver_.exchange(reading_, std::memory_order_acq_rel) & kIndexMask;
  }
  return histories_[reading_];
}

}  // namespace trivo
