// Whole-channel changes: channel copy, preset store and recall, and channel
// images from a setup file or the host's stored state. Everything but the
// store goes through the setters, so each value is clamped, announced and
// shown as if it had been set by hand.
#include "engine/channel_image.h"
#include "engine/crossover.h"
#include "engine/setter_limits.h"

namespace trivo {
namespace {

bool ValidChannelWord(std::intptr_t word) { return word >= 0 && word < kChannelCount; }
bool ValidPreset(std::intptr_t word) { return word >= 0 && word < kPresetCount; }

}  // namespace

void Crossover::ApplySettings(int mode, int index, std::intptr_t record) {
  switch (mode) {
    case kApplyCopyChannel:
      if (ValidChannel(index) && ValidChannelWord(record))
        CopyChannel(index, static_cast<int>(record));
      break;
    case kApplyStorePreset:
      if (ValidPreset(index) && ValidChannelWord(record))
        StorePreset(index, static_cast<int>(record));
      break;
    case kApplyRecallPreset:
      if (ValidChannel(index) && ValidPreset(record)) RecallPreset(index, static_cast<int>(record));
      break;
    case kApplyChannelImage:
      if (ValidChannel(index) && record != 0) {
        ApplyChannelImage(index, *reinterpret_cast<const ChannelSettings*>(record));
      }
      break;
    default:
      break;
  }
}

void Crossover::CopyChannel(int destination, int source) {
  if (!ValidChannel(destination) || !ValidChannel(source)) return;
  ApplyImage(destination, ImageOfChannel(settings_.channels[source]));
}

void Crossover::StorePreset(int preset, int channel) {
  if (!ValidPreset(preset) || !ValidChannel(channel)) return;
  settings_.presets[preset] = PresetOfImage(ImageOfChannel(settings_.channels[channel]));
}

void Crossover::RecallPreset(int channel, int preset) {
  if (!ValidChannel(channel) || !ValidPreset(preset)) return;
  ApplyImage(channel, ImageOfPreset(settings_.presets[preset]));
}

void Crossover::ApplyChannelImage(int channel, const ChannelSettings& image) {
  if (!ValidChannel(channel)) return;
  ApplyImage(channel, ImageOfChannel(image));
}

void Crossover::ApplyChannelImage(int channel, const ChannelImage& image) {
  if (!ValidChannel(channel)) return;
  ApplyImage(channel, image);
}

// The fixed order: channel switches first; per band the shape (activity,
// prototype, slope, kind) before the frequencies whose limits depend on it,
// then levels and switches; the crossover locks last, once both edges of
// every band and every kind are in place.
void Crossover::ApplyImage(int ch, const ChannelImage& image) {
  SetMuteAll(ch, image.muteAll, kLinked);
  SetMasterGain(ch, image.masterGainDb, kLinked);
  for (int b = 0; b < kBandCount; ++b) {
    const ChannelImage::Band& band = image.bands[b];
    SetBandActive(ch, b, band.active, kLinked);
    SetPrototype(ch, b, band.prototype, kLinked);
    SetSlopeOrder(ch, b, band.slopeOrder, kLinked);
    SetFilterKind(ch, b, band.filterKind, kLinked);
    SetLowFrequency(ch, b, band.lowFreq, kLockWalkAndLink);
    SetHighFrequency(ch, b, band.highFreq, kLockWalkAndLink);
    // A band moved wholly above its old upper edge had its low edge held
    // under that edge; now that the upper edge is in place, it can follow.
    if (Band(ch, b).lowFreq != band.lowFreq) SetLowFrequency(ch, b, band.lowFreq, kLockWalkAndLink);
    SetBandGain(ch, b, band.gainDb, kLockWalkAndLink);
    SetInvertPhase(ch, b, band.invertPhase, kLinked);
    SetBandLock(ch, b, band.bandLock, kLinked);
    SetDelay(ch, b, band.delaySamples, kLinked);
  }
  for (int lock = 1; lock <= kLockCount; ++lock)
    SetCrossoverLock(ch, lock, image.crossoverLock[lock - 1], kLinked);
  RefreshAfter(2);
}

}  // namespace trivo
