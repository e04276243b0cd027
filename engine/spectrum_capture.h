// A band's history of its last kSpectrumHistoryLength output samples, oldest
// first, scaled so that full scale reads 1.0, handed from Process to the
// spectrum analyser without a lock: a triple buffer of rings.
//
//   Process:  spare ring += the samples it missed since it was last written
//             (copied from the last published ring) + the new block, both at
//             their places in the ring: O(n) per block, amortised over the
//             reader's takes (a take costs Process one catch-up of what that
//             ring missed, at most one history)
//             swap spare into the hand-over slot (one atomic exchange), marked
//             fresh; the slot's previous occupant becomes the next spare
//   reader:   when the hand-over slot is fresh, swap the ring it reads into it
//             (one atomic exchange) and unroll the one taken out, oldest first,
//             into its own history
//
// Each of the three rings is always in exactly one of the three roles (spare,
// hand-over, reading), so the one Process writes is never the one being read,
// and a taken ring stays whole until the reader's next take. Process reads
// back the ring it published last; both sides only read that one while the
// reader holds it. Every ring puts sample k of the stream at k mod length, so
// rings differ only in the samples they missed.
#pragma once

#include <atomic>
#include <cstdint>

namespace trivo {

constexpr int kSpectrumHistoryLength = 8192;

class SpectrumCapture {
 public:
  SpectrumCapture() = default;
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

  // [as Append] Publishes a history of zeros.
  void Clear();

  // [one reading thread at a time] The newest history published. It stays
  // unchanged until the next call of LatestHistory on this capture, however
  // many blocks Process appends meanwhile. Wait-free.
  const double* LatestHistory() const;

 private:
  static constexpr int kIndexMask = 3;
  static constexpr int kFresh = 4;  // set by Process, cleared by the reader's take

  struct Ring {
    double samples[kSpectrumHistoryLength] = {};
    std::int64_t currentTo = 0;  // [writer] stream length the ring holds up to
    int oldest = 0;              // index of the history's first sample
  };

  // The spare ring brought up to the stream length of the published one.
  void CatchUpSpare();
  // Starts the stream over one whole history later, so that no ring holds any
  // of it yet: the spare is written whole next, oldest at index 0.
  void Restart();
  void Publish();

  Ring rings_[3];
  // Writer side.
  std::int64_t streamLength_ = 0;  // samples appended (Clear and copies count a history)
  int spare_ = 0;
  int published_ = 1;
  // Shared: index of the ring in the hand-over slot, | kFresh when it is
  // newer than the one being read.
  mutable std::atomic<int> handOver_{2};
  // Reader side; starts on the published one (all zeros alike).
  mutable int reading_ = 1;
  mutable double history_[kSpectrumHistoryLength] = {};
};

}  // namespace trivo
