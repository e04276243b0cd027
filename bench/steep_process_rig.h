// A designed crossover instance for the processing benchmarks, not started:
// eight band-channels of Linkwitz-Riley 48 dB/oct at the default crossover
// points, every band delayed by the same number of samples, noise in. The rig
// owns the block buffers and calls the processing path directly; it has run
// eight blocks when made, so the filters are past their start.
#ifndef TRIVO_BENCH_STEEP_PROCESS_RIG_H
#define TRIVO_BENCH_STEEP_PROCESS_RIG_H

#include <memory>
#include <vector>

#include "engine/crossover.h"
#include "engine/processing_buffers.h"
#include "silent_host.h"

namespace trivo::bench {

class SteepProcessRig {
 public:
  static constexpr int kRate = 48000;
  static constexpr double kFullScale = 32768.0;

  explicit SteepProcessRig(int block, int delay = 0);
  ~SteepProcessRig();
  SteepProcessRig(const SteepProcessRig&) = delete;
  SteepProcessRig& operator=(const SteepProcessRig&) = delete;

  void Process();
  Crossover& crossover() { return *crossover_; }
  CrossoverSettings& settings() { return crossover_->settings(); }
  ProcessingBuffers& buffers() { return buffers_; }
  const double* input(int channel) const { return input_[static_cast<std::size_t>(channel)].data(); }
  int block() const { return block_; }

 private:
  int block_;
  SilentHost host_;
  std::unique_ptr<Crossover> crossover_;
  ProcessingBuffers buffers_;
  std::vector<std::vector<double>> input_;
  std::vector<std::vector<double>> output_;
  SampleBlock inputs_[kChannelCount];
  SampleBlock outputs_[kChannelCount * kBandCount];
};

}  // namespace trivo::bench

#endif  // TRIVO_BENCH_STEEP_PROCESS_RIG_H
