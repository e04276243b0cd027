// Construction, destruction and the lifecycle of buffers and filters.
#include "engine/crossover.h"

#include "engine/block_processor.h"
#include "engine/crossover_defaults.h"
#include "engine/design_band_filters.h"
#include "engine/primitives/kernel_choices.h"

namespace trivo {

// The full scale must not be zero, since its inverse is taken here once and handed to every
// ProcessBlock call.
Crossover::Crossover(HostPort& host, int sampleRate, double fullScale)
    : host_(host),
      sampleRate_(sampleRate),
      fullScale_(fullScale),
      inverseFullScale_(1.0 / fullScale) {
  MakeKernelChoices();
  SetConstructionDefaults(settings_, sampleRate);
  const FilterSection identity = FilterSection::Identity();
  for (ChannelSettings& channel : settings_.channels) {
    for (BandSettings& band : channel.bands) {
      BandFilterDesign& design = band.design;
      for (int k = 0; k < kMaxSections; ++k) design.sectionTaps[k] = identity;
      design.sectionCount = 0;
      design.previousSectionCount = 0;
    }
  }
  // Comes last because it works on the default settings, whose bands all have redesignRequested
  // raised, and on chains already emptied above.
  DesignBandFilters();
}

Crossover::~Crossover() {
  ReleaseProcessingBuffers(buffers_, settings_);
  for (ChannelSettings& channel : settings_.channels) {
    for (BandSettings& band : channel.bands) {
      // Delay lines outlive Stop, which releases only the block buffers, so they are freed here; a
      // band without one holds null, which delete[] accepts.
      delete[] band.delayLine;
      band.delayLine = nullptr;
    }
  }
}

// The leading :: picks the free function; the bare name would find this member instead.
void Crossover::DesignBandFilters() { ::trivo::DesignBandFilters(settings_, sampleRate_, host_); }

void Crossover::Start(int blockLength) {
  running_ = true;
  AllocateProcessingBuffers(buffers_, settings_, blockLength);
  ResetProcessingState(settings_);
}

void Crossover::Stop() {
  running_ = false;
  ReleaseProcessingBuffers(buffers_, settings_);
}

void Crossover::ResizeBlockBuffers(int blockLength) {
  // Before Start there is nothing to resize, as Start allocates for its own block length.
  if (running_) AllocateProcessingBuffers(buffers_, settings_, blockLength);
}

void Crossover::Process(const SampleBlock inputs[2], const SampleBlock outputs[8]) {
  ProcessBlock(settings_, buffers_, sampleRate_, inverseFullScale_, inputs, outputs);
}

// A result of 2 does both steps, design first, so that the refreshed response shows the new
// filters.
void Crossover::RefreshAfter(int result) {
  if (result == 2) DesignBandFilters();
  if (result >= 1) Show().RefreshResponse();
}

}  // namespace trivo
