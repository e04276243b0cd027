#include "engine/block_processor.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/band_chain.h"
#include "engine/band_output.h"
#include "engine/crossfade.h"
#include "engine/denormal_guard.h"
#include "engine/filter_memory_check.h"
#include "engine/primitives/vector.h"
#include "engine/sample_format.h"

namespace trivo {

namespace {

// Filter memories below this fraction of full scale (-600 dB) are a decayed
// tail that rounding can keep alive for as long as silence lasts.
constexpr double kDecayedLevel = 1e-30;

bool BuffersPresent(const ProcessingBuffers& buffers, const CrossoverSettings& settings) {
  if (buffers.blockLength <= 0 || !buffers.inputBlock || !buffers.leftInputBlock || !buffers.scratchBlock ||
      !buffers.crossfadeRamp) {
    return false;
  }
  for (const ChannelSettings& channel : settings.channels) {
    for (const BandSettings& band : channel.bands) {
      if (!band.outputBlock) return false;
    }
  }
  return true;
}

// A pin's sample count; a negative count is none.
int PinCount(const SampleBlock& pin) { return pin.sampleCount > 0 ? pin.sampleCount : 0; }

// Byte offset of sample `offset` in a pin of the given format.
std::size_t ByteOffset(std::int32_t formatFlags, int offset) {
  return static_cast<std::size_t>(offset) * static_cast<std::size_t>(BytesPerSample(formatFlags));
}

const void* InputAt(const SampleBlock& pin, int offset) {
  return static_cast<const unsigned char*>(pin.data) + ByteOffset(pin.formatFlags, offset);
}

void* OutputAt(const SampleBlock& pin, int offset) {
  return static_cast<unsigned char*>(pin.data) + ByteOffset(pin.formatFlags, offset);
}

void ReadChannelInput(const SampleBlock& pin, int offset, double* inputBlock, int n) {
  if (pin.data == nullptr) {
    VecSet(0.0, inputBlock, n);
  } else {
    // Unknown flags leave the buffer as it was.
    ReadPinSamples(InputAt(pin, offset), pin.formatFlags, n, inputBlock);
  }
}

// The ramp's weights made for a fade over n samples, when a band of the
// channel is about to fade and they are for another length (a host block
// shorter than the buffers).
void PrepareCrossfade(const ChannelSettings& channel, ProcessingBuffers& buffers, int n) {
  if (buffers.rampLength == n) return;
  for (const BandSettings& band : channel.bands) {
    if (band.design.crossfadePending) {
      FillCrossfadeWeights(buffers.crossfadeRamp, n);
      buffers.rampLength = n;
      return;
    }
  }
}

// What a band's block does by the plain settings, each read once per block
// (the user-interface thread may change them meanwhile).
struct BandSwitches {
  bool bypass;
  bool silent;    // mute, the channel's mute all or the band off
  double factor;  // master x band gain, with the polarity
};

// Whether bytes [begin, end) meet the data of any of the pins, each over its
// own count.
bool MeetsPins(std::uintptr_t begin, std::uintptr_t end, const SampleBlock* pins, int count) {
  for (int p = 0; p < count; ++p) {
    const SampleBlock& pin = pins[p];
    if (pin.data == nullptr) continue;
    const std::uintptr_t pinBegin = reinterpret_cast<std::uintptr_t>(pin.data);
    const std::uintptr_t pinEnd = pinBegin + ByteOffset(pin.formatFlags, PinCount(pin));
    if (pinBegin < end && begin < pinEnd) return true;
  }
  return false;
}

// Whether the right input pin shares memory with a left output pin: then the
// left pins must be written before the right input is read.
bool RightInputMeetsLeftPins(const SampleBlock& right, const SampleBlock* leftPins) {
  if (right.data == nullptr) return false;
  const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(right.data);
  return MeetsPins(begin, begin + ByteOffset(right.formatFlags, PinCount(right)), leftPins, kBandCount);
}

// A pin that reads as samples or, absent, as zeros.
bool Readable(const SampleBlock& pin) { return pin.data == nullptr || BytesPerSample(pin.formatFlags) > 0; }

bool Sounds(const BandSwitches& switches) { return !switches.bypass && !switches.silent; }

// Which output pins meet another output pin's data, each over its own count.
void FindSharedPins(const SampleBlock* outputs, bool* shared) {
  constexpr int kPins = kChannelCount * kBandCount;
  std::uintptr_t begin[kPins], end[kPins];
  for (int p = 0; p < kPins; ++p) {
    begin[p] = reinterpret_cast<std::uintptr_t>(outputs[p].data);
    end[p] = outputs[p].data == nullptr ? begin[p] : begin[p] + ByteOffset(outputs[p].formatFlags, PinCount(outputs[p]));
    shared[p] = false;
  }
  for (int p = 0; p < kPins; ++p) {
    for (int q = p + 1; q < kPins; ++q) {
      if (begin[p] < end[q] && begin[q] < end[p]) shared[p] = shared[q] = true;
    }
  }
}

// Where the band's filter may write its block straight into the pin, its
// samples [offset, offset + n) at once final: a steady band of unit factor
// without delay, a 64-bit float pin at an address of their alignment that
// holds the whole block and meets no other output pin. Else null.
double* DirectPin(const BandSwitches& switches, const BandSettings& band, const SampleBlock& pin, bool shared,
                  int offset, int n) {
  if (shared || !Sounds(switches) || switches.factor != 1.0 || band.design.crossfadePending != 0) return nullptr;
  if (band.delaySamples > 0 && band.delayLine != nullptr) return nullptr;
  const SampleFormat format = SampleFormatOfFlags(pin.formatFlags);
  if (pin.data == nullptr || (format != SampleFormat::kFloat64 && format != SampleFormat::k8Byte)) return nullptr;
  if (PinCount(pin) - offset < n) return nullptr;
  if (reinterpret_cast<std::uintptr_t>(pin.data) % alignof(double) != 0) return nullptr;
  return static_cast<double*>(OutputAt(pin, offset));
}

// The filters of the bands that are neither bypassed nor silent, of channels
// first..last (those with n > 0) from their inputs. When the fading bands
// (if any) share one block length, every band runs in one pass of the band
// kernel, the fades' outgoing chains beside the rest; otherwise the bands
// without a pending crossfade go side by side, then the warm starts of the
// fading ones side by side, then each channel's fades.
void FilterSoundingBands(const BandSwitches (*switches)[kBandCount], CrossoverSettings& settings,
                         ProcessingBuffers& buffers, const double* const* inputs, const int* n, int first,
                         int last, double* const (*direct)[kBandCount]) {
  SteadyBand steady[kChannelCount * kBandCount];
  FadingBand fading[kChannelCount * kBandCount];
  int count = 0;
  int fadingCount = 0;
  int fadingChannel = 0;
  bool oneFadeLength = true;
  for (int c = first; c <= last; ++c) {
    if (n[c] <= 0) continue;
    for (int b = 0; b < kBandCount; ++b) {
      BandSettings& band = settings.channels[c].bands[b];
      if (!Sounds(switches[c][b])) continue;
      if (band.design.crossfadePending == 0) {
        steady[count++] = {&band, inputs[c], n[c], direct[c][b]};
        continue;
      }
      if (fadingCount == 0) fadingChannel = c;
      oneFadeLength = oneFadeLength && n[c] == n[fadingChannel];
      fading[fadingCount++] = {&band, &buffers.inputHistory[c], inputs[c], n[c]};
    }
  }
  if (oneFadeLength) {
    if (fadingCount > 0) PrepareCrossfade(settings.channels[fadingChannel], buffers, n[fadingChannel]);
    FilterBandsTogether(steady, count, fading, fadingCount, buffers);
    return;
  }
  FilterSteadyBands(steady, count, buffers);
  WarmStartBands(fading, fadingCount, buffers);
  for (int c = first; c <= last; ++c) {
    if (n[c] <= 0) continue;
    ChannelSettings& channel = settings.channels[c];
    PrepareCrossfade(channel, buffers, n[c]);
    for (int b = 0; b < kBandCount; ++b) {
      BandSettings& band = channel.bands[b];
      if (Sounds(switches[c][b]) && band.design.crossfadePending != 0) {
        FilterBandFrom(inputs[c], band, buffers, buffers.inputHistory[c], n[c]);
      }
    }
  }
}

// The band's block from its filter output (or the input, or silence) through
// gain, delay and capture to its pin: samples [offset, offset + n) of the pin,
// as far as its own count reaches.
void ProcessBand(const BandSwitches& switches, BandSettings& band, const double* input, double inverseFullScale,
                 bool capture, const SampleBlock& pin, double* direct, int offset, int n) {
  BandOutput output{band.outputBlock, 1.0, nullptr, 0, &band.delayPosition, capture ? &band.capture : nullptr,
                    inverseFullScale, nullptr, pin.formatFlags, 0, band.outputBlock};
  if (switches.bypass) {
    output.source = input;
  } else if (switches.silent) {
    // The filter memories and a pending crossfade wait for the band's return.
    output.factor = 0.0;
  } else {
    // The filter ran before, with the channel's other bands (FilterSoundingBands).
    // A decayed tail is cleared, so that silence in gives exact zeros out.
    ClearDecayedFilterMemories(band.design, kDecayedLevel / inverseFullScale);
    output.factor = switches.factor;
    if (band.delaySamples > 0 && band.delayLine != nullptr) {
      output.line = band.delayLine;
      output.lineLength = band.delaySamples;
    }
  }
  const int count = std::min(n, PinCount(pin) - offset);
  if (direct != nullptr) {
    // The filter wrote the block into the pin: it is read back from there.
    output.source = direct;
    output.outputBlock = direct;
  } else if (pin.data != nullptr && count > 0) {
    output.pin = OutputAt(pin, offset);
    output.pinCount = count;
  }
  EmitBand(output, n);
}

// An output pin that reaches past its channel's input gets silence there,
// never what the host left in it.
void SilenceBeyondInput(const SampleBlock* pins, int inputCount) {
  for (int b = 0; b < kBandCount; ++b) {
    const SampleBlock& pin = pins[b];
    if (pin.data == nullptr || PinCount(pin) <= inputCount) continue;
    WritePinSilence(PinCount(pin) - inputCount, pin.formatFlags, OutputAt(pin, inputCount));
  }
}

}  // namespace

void ProcessBlock(CrossoverSettings& settings, ProcessingBuffers& buffers, int sampleRate,
                  double inverseFullScale, const SampleBlock inputs[2], const SampleBlock outputs[8]) {
  if (sampleRate < 0) return;
  if (inputs == nullptr || outputs == nullptr || !BuffersPresent(buffers, settings)) return;
  DenormalGuard guard;
  // The plain settings that the user-interface thread may change meanwhile
  // are each read once: one block sees one value of each.
  BandSwitches switches[kChannelCount][kBandCount];
  const bool bypass = settings.bypass != 0;
  const bool mute = settings.mute != 0;
  for (int c = 0; c < kChannelCount; ++c) {
    const ChannelSettings& channel = settings.channels[c];
    const bool channelSilent = mute || channel.muteAll != 0;
    const double master = channel.masterGainLinear;
    for (int b = 0; b < kBandCount; ++b) {
      const BandSettings& band = channel.bands[b];
      switches[c][b] = BandSwitches{bypass, channelSilent || !band.active, BandGainFactor(band, master)};
    }
  }

  bool shared[kChannelCount * kBandCount];
  FindSharedPins(outputs, shared);

  // A block longer than the buffers goes through in pieces of their length,
  // exactly as the same samples in blocks of that length would.
  const int counts[kChannelCount] = {PinCount(inputs[0]), PinCount(inputs[1])};
  const int longest = std::max(counts[0], counts[1]);
  // The spectrum histories are written only while an analyser may read
  // them; they start again from silence, not from where they stopped.
  const bool capture = settings.spectrumWanted != 0;
  if (longest > 0 && capture != buffers.capturing) {
    if (capture) {
      for (ChannelSettings& channel : settings.channels) {
        for (BandSettings& band : channel.bands) band.capture.Clear();
      }
    }
    buffers.capturing = capture;
  }
  for (int offset = 0; offset < longest; offset += std::min(buffers.blockLength, longest - offset)) {
    for (ChannelSettings& channel : settings.channels) {
      for (BandSettings& band : channel.bands) ResetNonFiniteFilterMemories(band.design);
    }
    // An empty piece of a channel changes nothing: no history moves and a
    // pending crossfade waits for a block that has samples.
    const int n[kChannelCount] = {std::min(counts[0] - offset, buffers.blockLength),
                                  std::min(counts[1] - offset, buffers.blockLength)};
    // Both channels filter together unless a pin keeps what the buffer held
    // (unknown flags) or the left pins must be complete before the right
    // input is read (shared memory).
    const bool together = n[0] > 0 && n[1] > 0 && Readable(inputs[0]) && Readable(inputs[1]) &&
                          !RightInputMeetsLeftPins(inputs[1], outputs);
    double* direct[kChannelCount][kBandCount] = {};
    for (int c = 0; c < kChannelCount; ++c) {
      for (int b = 0; b < kBandCount && n[c] > 0; ++b) {
        const int p = kBandCount * c + b;
        direct[c][b] = DirectPin(switches[c][b], settings.channels[c].bands[b], outputs[p], shared[p], offset, n[c]);
      }
    }
    double* const inputBlocks[kChannelCount] = {together ? buffers.leftInputBlock : buffers.inputBlock,
                                                buffers.inputBlock};
    if (together) {
      for (int c = 0; c < kChannelCount; ++c) ReadChannelInput(inputs[c], offset, inputBlocks[c], n[c]);
      FilterSoundingBands(switches, settings, buffers, inputBlocks, n, 0, kChannelCount - 1, direct);
    }
    for (int c = 0; c < kChannelCount; ++c) {
      if (n[c] <= 0) continue;
      ChannelSettings& channel = settings.channels[c];
      const double* input = inputBlocks[c];
      if (!together) {
        ReadChannelInput(inputs[c], offset, buffers.inputBlock, n[c]);
        FilterSoundingBands(switches, settings, buffers, inputBlocks, n, c, c, direct);
      }
      // The left pins of a piece are complete before the right input is read
      // or, when they share no memory, before the right pins are written.
      for (int b = 0; b < kBandCount; ++b) {
        ProcessBand(switches[c][b], channel.bands[b], input, inverseFullScale, capture, outputs[kBandCount * c + b],
                    direct[c][b], offset, n[c]);
      }
      AppendInput(buffers.inputHistory[c], input, n[c]);
    }
  }
  for (int c = 0; c < kChannelCount; ++c) SilenceBeyondInput(outputs + kBandCount * c, counts[c]);
}

}  // namespace trivo
