#include "engine/block_processor.h"

#include "engine/band_chain.h"
#include "engine/denormal_guard.h"
#include "engine/filter_memory_check.h"
#include "engine/primitives/vector.h"
#include "engine/sample_format.h"

namespace trivo {

namespace {

bool BuffersPresent(const ProcessingBuffers& buffers, const CrossoverSettings& settings) {
  if (buffers.blockLength <= 0 || !buffers.inputBlock || !buffers.scratchBlock || !buffers.crossfadeRamp) {
    return false;
  }
  for (const ChannelSettings& channel : settings.channels) {
    for (const BandSettings& band : channel.bands) {
      if (!band.outputBlock) return false;
    }
  }
  return true;
}

// A pin's count limited to what the buffers hold; a negative count is none.
int UsableCount(std::int32_t sampleCount, int blockLength) {
  if (sampleCount <= 0) return 0;
  return sampleCount < blockLength ? sampleCount : blockLength;
}

void ReadChannelInput(const SampleBlock& pin, double* inputBlock, int n) {
  if (pin.data == nullptr) {
    VecSet(0.0, inputBlock, n);
  } else {
    // Unknown flags leave the buffer as it was.
    ReadPinSamples(pin.data, pin.formatFlags, n, inputBlock);
  }
}

void ProcessBand(const CrossoverSettings& settings, const ChannelSettings& channel, BandSettings& band,
                 const ProcessingBuffers& buffers, double inverseFullScale, int n) {
  if (settings.bypass) {
    VecMulConst(buffers.inputBlock, 1.0, band.outputBlock, n);
  } else if (settings.mute || !band.active || channel.muteAll) {
    // The filter memories and a pending crossfade wait for the band's return.
    VecSet(0.0, band.outputBlock, n);
  } else {
    FilterBand(band, buffers, n);
    ApplyBandGain(band, channel.masterGainLinear, n);
    DelayBand(band, buffers.scratchBlock, n);
  }
  CaptureBand(band, inverseFullScale, n);
}

void WriteChannelOutputs(const ChannelSettings& channel, const SampleBlock* pins, int blockLength) {
  for (int b = 0; b < kBandCount; ++b) {
    const SampleBlock& pin = pins[b];
    if (pin.data == nullptr) continue;
    WritePinSamples(channel.bands[b].outputBlock, UsableCount(pin.sampleCount, blockLength), pin.formatFlags,
                    pin.data);
  }
}

}  // namespace

void ProcessBlock(CrossoverSettings& settings, ProcessingBuffers& buffers, int sampleRate,
                  double inverseFullScale, const SampleBlock inputs[2], const SampleBlock outputs[8]) {
  if (sampleRate < 0) return;
  if (inputs == nullptr || outputs == nullptr || !BuffersPresent(buffers, settings)) return;
  DenormalGuard guard;

  for (ChannelSettings& channel : settings.channels) {
    for (BandSettings& band : channel.bands) ResetNonFiniteFilterMemories(band.design);
  }

  for (int c = 0; c < kChannelCount; ++c) {
    ChannelSettings& channel = settings.channels[c];
    const int n = UsableCount(inputs[c].sampleCount, buffers.blockLength);
    ReadChannelInput(inputs[c], buffers.inputBlock, n);
    // An empty block changes nothing: no history moves and a pending
    // crossfade waits for a block that has samples.
    if (n > 0) {
      for (BandSettings& band : channel.bands) ProcessBand(settings, channel, band, buffers, inverseFullScale, n);
    }
    // The left pins are complete before the right input is read.
    WriteChannelOutputs(channel, outputs + kBandCount * c, buffers.blockLength);
  }
}

}  // namespace trivo
