#include "engine/spectrum_capture.h"

#include <cstring>

#include "engine/primitives/vector.h"

namespace trivo {

namespace {

constexpr int kLength = kSpectrumHistoryLength;

static_assert(std::atomic<std::int64_t>::is_always_lock_free, "the hand-over takes no lock");

int SlotOf(std::int64_t position, int ringLength) {
  return static_cast<int>(position & static_cast<std::int64_t>(ringLength - 1));
}

std::int64_t Encode(std::int64_t position, int ring) { return 2 * position + ring; }
int RingOf(std::int64_t code) { return static_cast<int>(code & 1); }
std::int64_t PositionOf(std::int64_t code) { return (code - RingOf(code)) / 2; }

// A ring's first position taken as held before anything was written: the
// zeros it starts with.
constexpr std::int64_t kFromTheStart = INT64_MIN / 4;

}  // namespace

SpectrumCapture::SpectrumCapture() {
  static_assert((kRingLength & (kRingLength - 1)) == 0, "slots by mask");
  for (int r = 0; r < 2; ++r) {
    tenure_[r].store(kFromTheStart, std::memory_order_relaxed);
    frontier_[r].store(0, std::memory_order_relaxed);
  }
}

void SpectrumCapture::CopyWindow(const double* ring, std::int64_t from, std::int64_t to, std::int64_t zerosBefore,
                                 double* dst) {
  std::int64_t p = from;
  if (p < zerosBefore) {
    const std::int64_t zeros = (zerosBefore < to ? zerosBefore : to) - p;
    std::memset(dst, 0, sizeof(double) * static_cast<std::size_t>(zeros));
    dst += zeros;
    p += zeros;
  }
  while (p < to) {
    const int slot = SlotOf(p, kRingLength);
    const std::int64_t left = to - p;
    const int run = left < kRingLength - slot ? static_cast<int>(left) : kRingLength - slot;
    std::memcpy(dst, ring + slot, sizeof(double) * static_cast<std::size_t>(run));
    dst += run;
    p += run;
  }
}

SpectrumCapture::SpectrumCapture(const SpectrumCapture& other) : SpectrumCapture() {
  // The source's newest history as the first one of this stream; no reader
  // has this one yet.
  const std::int64_t end = other.written_;
  CopyWindow(other.rings_[other.ring_].samples, end - kLength, end,
             other.zerosBefore_.load(std::memory_order_relaxed), rings_[0].samples);
  std::memcpy(history_, rings_[0].samples, sizeof history_);
  written_ = kLength;
  tenure_[0].store(0, std::memory_order_relaxed);
  frontier_[0].store(kLength, std::memory_order_relaxed);
  published_.store(Encode(kLength, 0), std::memory_order_release);
  copiedPublished_ = Encode(kLength, 0);
}

SpectrumCapture& SpectrumCapture::operator=(const SpectrumCapture& other) {
  // A block of one whole history: the source's newest. Taken before this
  // capture's writes begin, which may be the source's own.
  const std::int64_t end = other.written_;
  const std::int64_t zeros = other.zerosBefore_.load(std::memory_order_relaxed);
  const double* source = other.rings_[other.ring_].samples;
  const Places places = BeginAppend(kLength);
  if (places.firstCount > 0) {
    CopyWindow(source, end - kLength, end - kLength + places.firstCount, zeros, places.first);
    CopyWindow(source, end - kLength + places.firstCount, end, zeros, places.second);
  }
  EndAppend(kLength);
  return *this;
}

void SpectrumCapture::CopySlots(const double* from, double* to, std::int64_t begin, std::int64_t end) {
  for (std::int64_t p = begin; p < end;) {
    const int slot = SlotOf(p, kRingLength);
    const std::int64_t left = end - p;
    const int run = left < kRingLength - slot ? static_cast<int>(left) : kRingLength - slot;
    std::memcpy(to + slot, from + slot, sizeof(double) * static_cast<std::size_t>(run));
    p += run;
  }
}

bool SpectrumCapture::MayWrite(int ring, std::int64_t from, std::int64_t end) {
  frontier_[ring].store(end, std::memory_order_seq_cst);
  const std::int64_t claim = claim_.load(std::memory_order_seq_cst);
  if (claim == kNoClaim || RingOf(claim) != ring) return true;
  // The claimed slots [start, start + history) and the written ones
  // [from, end) lie apart on the ring.
  const std::int64_t start = PositionOf(claim);
  return from >= start + kLength && end <= start + kRingLength;
}

void SpectrumCapture::Append(const double* block, double scale, int n) {
  if (n <= 0) return;
  const Places places = BeginAppend(n);
  if (places.firstCount > 0) VecMulConst(block + places.skip, scale, places.first, places.firstCount);
  const int rest = n - places.skip - places.firstCount;
  if (places.firstCount > 0 && rest > 0) VecMulConst(block + (n - rest), scale, places.second, rest);
  EndAppend(n);
}

SpectrumCapture::Places SpectrumCapture::BeginAppend(int n) {
  const int keep = n < kLength ? n : kLength;
  const std::int64_t end = written_ + n;
  const std::int64_t first = end - keep;
  if (!MayWrite(ring_, first, end)) {
    // The reader holds the window this block would overwrite: the other ring
    // takes over, holding the newest history before the block.
    const int other = 1 - ring_;
    tenure_[other].store(end - kLength, std::memory_order_seq_cst);
    if (MayWrite(other, end - kLength, end)) {
      CopySlots(rings_[ring_].samples, rings_[other].samples, end - kLength, first);
      ring_ = other;
    } else {
      // The reader moved its claim onto the other ring meanwhile: this
      // block's history is left out rather than written under it.
      return Places{n, nullptr, 0, nullptr};
    }
  }
  double* ring = rings_[ring_].samples;
  const int at = SlotOf(first, kRingLength);
  const int firstCount = keep < kRingLength - at ? keep : kRingLength - at;
  return Places{n - keep, ring + at, firstCount, ring};
}

void SpectrumCapture::EndAppend(int n) {
  written_ += n;
  published_.store(Encode(written_, ring_), std::memory_order_release);
}

void SpectrumCapture::Clear() {
  zerosBefore_.store(written_, std::memory_order_release);
  published_.store(Encode(written_, ring_), std::memory_order_release);
}

const double* SpectrumCapture::LatestHistory() const {
  constexpr int kTries = 64;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const std::int64_t newest = published_.load(std::memory_order_acquire);
    const std::int64_t zeros = zerosBefore_.load(std::memory_order_acquire);
    // Nothing published since the last copy: the history is the same.
    if (newest == copiedPublished_ && zeros == copiedZeros_) break;
    const int ring = RingOf(newest);
    const std::int64_t end = PositionOf(newest);
    const std::int64_t start = end - kLength;
    claim_.store(Encode(start, ring), std::memory_order_seq_cst);
    // The ring held the window when it was published and has been written
    // since only past it, within one turn.
    const bool intact = tenure_[ring].load(std::memory_order_seq_cst) <= start &&
                        frontier_[ring].load(std::memory_order_seq_cst) <= start + kRingLength;
    if (intact) {
      CopyWindow(rings_[ring].samples, start, end, zeros, history_);
      copiedPublished_ = newest;
      copiedZeros_ = zeros;
    }
    // Release: Process writes these slots again only after the copy.
    claim_.store(kNoClaim, std::memory_order_release);
    if (intact) break;
  }
  return history_;
}

}  // namespace trivo
