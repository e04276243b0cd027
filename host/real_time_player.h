// The processing thread of the interactive editor: the signal through the
// started effect in a loop, one block at a time, paced to the sample rate
// (the thread waits until the block's time has come), until stopped. Process
// waits while the effect holds the critical-change bracket.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "host/block_processor.h"
#include "host/stereo_signal.h"

namespace trivo {

class RealTimePlayer {
 public:
  // The processor must be started and outlive the player; the signal too.
  RealTimePlayer(BlockProcessor& processor, const StereoSignal& signal);
  // Stops the thread.
  ~RealTimePlayer();
  RealTimePlayer(const RealTimePlayer&) = delete;
  RealTimePlayer& operator=(const RealTimePlayer&) = delete;

  // [ui] Ends the thread after its current block. Idempotent.
  void Stop();
  // [ui] After Stop: empty, or why processing ended early.
  const std::string& error() const { return error_; }
  // [any] Whether processing ended by itself (a block could not run).
  bool failed() const { return failed_.load(); }

 private:
  void Run();

  BlockProcessor& processor_;
  const StereoSignal& signal_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> failed_{false};
  std::string error_;
  std::thread thread_;
};

}  // namespace trivo
