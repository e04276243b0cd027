#include "engine/spectrum_capture.h"

#include <cstring>

#include "engine/primitives/vector.h"

namespace trivo {

namespace {

constexpr int kLength = kSpectrumHistoryLength;

void CopyDoubles(double* dst, const double* src, int count) {
  std::memcpy(dst, src, sizeof(double) * static_cast<std::size_t>(count));
}

int PlaceOf(std::int64_t sample) { return static_cast<int>(sample % kLength); }

// count <= kLength values of source from ring index `at` on into the same
// places of target, wrapping at the end.
void CopyRingPart(double* target, const double* source, int at, int count) {
  const int firstRun = count < kLength - at ? count : kLength - at;
  CopyDoubles(target + at, source + at, firstRun);
  CopyDoubles(target, source, count - firstRun);
}

// The history of a ring, oldest first.
void Unroll(const double* ring, int oldest, double* history) {
  CopyDoubles(history, ring + oldest, kLength - oldest);
  CopyDoubles(history + (kLength - oldest), ring, oldest);
}

}  // namespace

SpectrumCapture::SpectrumCapture(const SpectrumCapture& other) {
  // No reader has this one yet: the published ring is also the one read.
  Restart();
  Ring& ring = rings_[published_];
  const Ring& source = other.rings_[other.published_];
  Unroll(source.samples, source.oldest, ring.samples);
  ring.currentTo = streamLength_;
  ring.oldest = 0;
  CopyDoubles(history_, ring.samples, kLength);
}

SpectrumCapture& SpectrumCapture::operator=(const SpectrumCapture& other) {
  // The source's published ring is never this one's spare, itself included.
  Restart();
  const Ring& source = other.rings_[other.published_];
  Unroll(source.samples, source.oldest, rings_[spare_].samples);
  Publish();
  return *this;
}

void SpectrumCapture::Append(const double* block, double scale, int n) {
  if (n <= 0) return;
  if (n < kLength) {
    CatchUpSpare();
    double* ring = rings_[spare_].samples;
    const int at = PlaceOf(streamLength_);
    const int firstRun = n < kLength - at ? n : kLength - at;
    VecMulConst(block, scale, ring + at, firstRun);
    if (n > firstRun) VecMulConst(block + firstRun, scale, ring, n - firstRun);
    streamLength_ += n;
  } else {
    // The block's last history replaces the whole ring.
    Restart();
    VecMulConst(block + (n - kLength), scale, rings_[spare_].samples, kLength);
  }
  Publish();
}

void SpectrumCapture::Clear() {
  Restart();
  std::memset(rings_[spare_].samples, 0, sizeof rings_[spare_].samples);
  Publish();
}

void SpectrumCapture::CatchUpSpare() {
  Ring& spare = rings_[spare_];
  const std::int64_t missed = streamLength_ - spare.currentTo;
  if (missed <= 0) return;
  const Ring& published = rings_[published_];
  if (missed >= kLength) {
    CopyDoubles(spare.samples, published.samples, kLength);
  } else {
    CopyRingPart(spare.samples, published.samples, PlaceOf(spare.currentTo), static_cast<int>(missed));
  }
}

void SpectrumCapture::Restart() {
  streamLength_ = (streamLength_ / kLength + 2) * kLength;
}

void SpectrumCapture::Publish() {
  Ring& spare = rings_[spare_];
  spare.currentTo = streamLength_;
  spare.oldest = PlaceOf(streamLength_);
  // Release: the reader that takes this ring sees it whole. Acquire: the ring
  // handed back was last read by the reader before it let go of it.
  published_ = spare_;
  spare_ = handOver_.exchange(spare_ | kFresh, std::memory_order_acq_rel) & kIndexMask;
}

const double* SpectrumCapture::LatestHistory() const {
  // Only Process sets the flag, so one seen here is still set at the exchange.
  if (handOver_.load(std::memory_order_relaxed) & kFresh) {
    reading_ = handOver_.exchange(reading_, std::memory_order_acq_rel) & kIndexMask;
    const Ring& ring = rings_[reading_];
    Unroll(ring.samples, ring.oldest, history_);
  }
  return history_;
}

}  // namespace trivo
