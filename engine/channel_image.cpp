/*
 * Converts one channel's settings between the live channel, the neutral image and the preset slot.
 * The live channel and the image keep one record per band while a preset keeps one array per
 * field, so the preset conversions transpose by band index. Results are returned by value, so
 * later changes to the source's fields do not reach them. A new setting must be added to all three
 * functions, or it is lost on the route that misses it.
 */
#include "engine/channel_image.h"

namespace trivo {

ChannelImage ImageOfChannel(const ChannelSettings& channel) {
  ChannelImage image{};
  image.muteAll = channel.muteAll;
  // Only the decibel value is taken; SetMasterGain derives the linear factor from it.
  image.masterGainDb = channel.masterGainDb;
  for (int k = 0; k < kLockCount; ++k) image.crossoverLock[k] = channel.crossoverLock[k];
  for (int b = 0; b < kBandCount; ++b) {
    const BandSettings& from = channel.bands[b];
    ChannelImage::Band& to = image.bands[b];
    to.lowFreq = from.lowFreq;
    to.highFreq = from.highFreq;
    to.gainDb = from.gainDb;
    to.invertPhase = from.invertPhase;
    to.bandLock = from.bandLock;
    // The sample count alone is copied, not the delay line, so the image owns no memory.
    to.delaySamples = from.delaySamples;
    to.filterKind = from.filterKind;
    to.prototype = from.prototype;
    to.slopeOrder = from.slopeOrder;
    to.active = from.active;
  }
  return image;
}

// The stored flag is not looked at, so a caller that cares whether the slot was filled has to test
// it first.
ChannelImage ImageOfPreset(const PresetRecord& preset) {
  ChannelImage image{};
  image.muteAll = preset.muteAll;
  image.masterGainDb = preset.masterGainDb;
  for (int k = 0; k < kLockCount; ++k) image.crossoverLock[k] = preset.crossoverLock[k];
  for (int b = 0; b < kBandCount; ++b) {
    ChannelImage::Band& to = image.bands[b];
    to.lowFreq = preset.lowFreq[b];
    to.highFreq = preset.highFreq[b];
    to.gainDb = preset.gainDb[b];
    to.invertPhase = preset.invertPhase[b];
    to.bandLock = preset.bandLock[b];
    to.delaySamples = preset.delaySamples[b];
    to.filterKind = preset.filterKind[b];
    to.prototype = preset.prototype[b];
    to.slopeOrder = preset.slopeOrder[b];
    to.active = preset.active[b];
  }
  return image;
}

PresetRecord PresetOfImage(const ChannelImage& image) {
  PresetRecord preset{};
  preset.stored = 1;
  preset.muteAll = image.muteAll;
  preset.masterGainDb = image.masterGainDb;
  for (int k = 0; k < kLockCount; ++k) preset.crossoverLock[k] = image.crossoverLock[k];
  for (int b = 0; b < kBandCount; ++b) {
    const ChannelImage::Band& from = image.bands[b];
    preset.lowFreq[b] = from.lowFreq;
    preset.highFreq[b] = from.highFreq;
    preset.gainDb[b] = from.gainDb;
    preset.invertPhase[b] = from.invertPhase;
    preset.bandLock[b] = from.bandLock;
    preset.delaySamples[b] = from.delaySamples;
    preset.filterKind[b] = from.filterKind;
    preset.prototype[b] = from.prototype;
    preset.slopeOrder[b] = from.slopeOrder;
    preset.active[b] = from.active;
  }
  return preset;
}

}  // namespace trivo
