// A band's history of its last kSpectrumHistoryLength output samples, oldest
// first, scaled so that full scale reads 1.0, handed from Process to the
// spectrum analyser without a lock: a triple buffer.
//
//   Process:  spare = last published history shifted left by n + new block
//             swap spare into the hand-over slot (one atomic exchange), marked
//             fresh; the slot's previous occupant becomes the next spare
//   reader:   when the hand-over slot is fresh, swap the history it reads
//             into it (one atomic exchange) and read the one taken out
//
// Each of the three histories is always in exactly one of the three roles
// (spare, hand-over, reading), so the one Process writes is never the one
// being read, and a taken history stays whole until the reader's next take.
// Process reads back the history it published last; both sides only read that
// one while the reader holds it.
#pragma once

#include <atomic>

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

  void Publish();

  double histories_[3][kSpectrumHistoryLength] = {};
  // Writer side.
  int spare_ = 0;
  int published_ = 1;
  // Shared: index of the history in the hand-over slot, | kFresh when it is
  // newer than the one being read.
  mutable std::atomic<int> handOver_{2};
  // Reader side; starts on the published one (all zeros alike).
  mutable int reading_ = 1;
};

}  // namespace trivo
