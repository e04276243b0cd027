// A band's history of its last kSpectrumHistoryLength output samples, oldest
// first, scaled so that full scale reads 1.0, handed from Process to the
// spectrum analyser without a lock.
//
// Process writes each sample once, into the ring it is on at the sample's
// stream position modulo the ring's length (two histories), and publishes the
// ring and how far the stream reaches. The reader claims the window of the
// newest history on that ring before it copies it out:
//
//   Process:  announce the block's end on the ring; read the claim
//             the claim lies where the block goes: move to the other ring,
//             first copying the newest history there (rare: the reader must
//             hold its claim while Process passes a whole history)
//             write the block; publish (end, ring)
//   reader:   read (end, ring); claim the history's window on that ring;
//             read what Process announced for the ring: when it may have
//             written into the window (a block of more than a history, or
//             the ring taken up again since), let go and try again; else
//             copy the window out, oldest first, and let go
//
// Announcements and claims are sequentially consistent, so one side always
// sees the other: Process never writes where the reader is reading. A block
// costs Process O(n) and three atomic operations.
#pragma once

#include <atomic>
#include <cstdint>

namespace trivo {

constexpr int kSpectrumHistoryLength = 8192;

class SpectrumCapture {
 public:
  SpectrumCapture();
  // Copies hold the source's newest history as their only one. Called on the
  // thread that writes the source (as Append).
  SpectrumCapture(const SpectrumCapture& other);
  SpectrumCapture& operator=(const SpectrumCapture& other);

  // [audio thread, or the thread that owns processing while stopped; one
  // writer at a time] Publishes the newest history: the last one with the n
  // samples of block x scale appended at its end. A block of at least the
  // history length keeps its last samples only; n <= 0 changes nothing.
  // No allocation, no lock.
  void Append(const double* block, double scale, int n);

  // Where the n > 0 samples of a block go, for a caller that writes them
  // itself (already scaled) between BeginAppend(n) and EndAppend(n), as
  // Append does: samples [0, skip) are not kept (a block longer than the
  // history), [skip, skip + firstCount) go to first[0 ..), the rest to
  // second[0 ..). [as Append]
  struct Places {
    int skip;
    double* first;
    int firstCount;
    double* second;
  };
  Places BeginAppend(int n);
  // Publishes the history with the block written at BeginAppend's places.
  void EndAppend(int n);

  // [as Append] Publishes a history of zeros.
  void Clear();

  // [one reading thread at a time] The newest history published. It stays
  // unchanged until the next call of LatestHistory on this capture, however
  // many blocks Process appends meanwhile. Lock-free: it tries again while
  // Process writes a block of more than a history into the window; after a
  // few tries it keeps the history it returned last.
  const double* LatestHistory() const;

 private:
  static constexpr int kRingLength = 2 * kSpectrumHistoryLength;
  static constexpr std::int64_t kNoClaim = INT64_MIN;

  struct alignas(64) Ring {
    double samples[kRingLength] = {};
  };

  // Whether Process may write positions [from, end) into the ring: announces
  // the end, then reads the claim.
  bool MayWrite(int ring, std::int64_t from, std::int64_t end);
  // Positions [from, to) of a ring into dst, zeros before zerosBefore.
  static void CopyWindow(const double* ring, std::int64_t from, std::int64_t to, std::int64_t zerosBefore,
                         double* dst);
  // Positions [begin, end) from one ring into the same slots of another.
  static void CopySlots(const double* from, double* to, std::int64_t begin, std::int64_t end);

  Ring rings_[2];
  // Writer side.
  std::int64_t written_ = 0;  // stream positions appended
  int ring_ = 0;              // the ring being written
  // Shared.
  std::atomic<std::int64_t> published_{0};    // 2 x end of the newest history + its ring
  std::atomic<std::int64_t> zerosBefore_{0};  // positions before this read as zeros (Clear)
  std::atomic<std::int64_t> tenure_[2];       // first position a ring holds since it was last taken up
  std::atomic<std::int64_t> frontier_[2];     // end of the furthest write announced for a ring
  mutable std::atomic<std::int64_t> claim_{kNoClaim};  // 2 x window start + ring, while the reader copies
  // Reader side.
  mutable double history_[kSpectrumHistoryLength] = {};
  // What history_ was copied at (published_, zerosBefore_); at first the
  // zeros it starts with.
  mutable std::int64_t copiedPublished_ = 0;
  mutable std::int64_t copiedZeros_ = 0;
};

}  // namespace trivo
