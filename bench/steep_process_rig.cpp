/*
 * The constructor gives every band-channel the same steep filters and delay, designs them,
 * allocates the buffers and fills the inputs with noise. Each Process() call then reuses the same
 * input and output memory, so repeated runs do the same work on the same samples.
 */
#include "steep_process_rig.h"

#include "engine/block_processor.h"

namespace trivo::bench {
namespace {
constexpr int kSlopeOrder48 = 8;  // 6 dB/oct per order
}  // namespace

SteepProcessRig::SteepProcessRig(int block, int delay)
    : block_(block),
      crossover_(std::make_unique<Crossover>(host_, kRate, kFullScale)),
      input_(kChannelCount, std::vector<double>(static_cast<std::size_t>(block))),
      output_(kChannelCount * kBandCount, std::vector<double>(static_cast<std::size_t>(block))) {
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) {
      crossover_->SetPrototype(c, b, kLinkwitzRiley, kAlone);
      crossover_->SetSlopeOrder(c, b, kSlopeOrder48, kAlone);
      crossover_->SetDelay(c, b, delay, kAlone);
    }
  }
  crossover_->DesignBandFilters();
  AllocateProcessingBuffers(buffers_, settings(), block);
  ResetProcessingState(settings());
  unsigned state = 12345;
  for (std::vector<double>& channel : input_) {
    for (double& x : channel) {
      // Unsigned wrap-around from a fixed seed repeats the same noise every run. The top 24 bits
      // map to -1 up to just under 1, so samples stay within 30000, below kFullScale.
      state = state * 1664525u + 1013904223u;
      x = 30000.0 * (static_cast<double>(state >> 8) / 8388608.0 - 1.0);
    }
  }
  for (int c = 0; c < kChannelCount; ++c) {
    inputs_[c] = SampleBlock{input_[static_cast<std::size_t>(c)].data(), kSampleFloat64, block};
  }
  for (int p = 0; p < kChannelCount * kBandCount; ++p) {
    outputs_[p] = SampleBlock{output_[static_cast<std::size_t>(p)].data(), kSampleFloat64, block};
  }
  for (int i = 0; i < 8; ++i) Process();
}

// Runs before the members are destroyed, so settings() can still reach the crossover.
SteepProcessRig::~SteepProcessRig() { ReleaseProcessingBuffers(buffers_, settings()); }

void SteepProcessRig::Process() {
  ProcessBlock(settings(), buffers_, kRate, 1.0 / kFullScale, inputs_, outputs_);
}

}  // namespace trivo::bench
