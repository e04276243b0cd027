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

// A band's two edges from the image. A band moved wholly above its old upper
// edge has its low edge held under that edge at first; once the upper edge
// is in place, it can follow.
void Crossover::SetImageEdges(int ch, int b, const ChannelImage& image, Propagation how) {
  const ChannelImage::Band& band = image.bands[b];
  SetLowFrequency(ch, b, band.lowFreq, how);
  SetHighFrequency(ch, b, band.highFreq, how);
  if (Band(ch, b).lowFreq != band.lowFreq) SetLowFrequency(ch, b, band.lowFreq, how);
}

// Linked channels take the image one after the other, each on its own, with
// the link held off meanwhile: a change repeated from one channel onto the
// other runs the other channel's lock and prototype rules there, and those
// rules repeat their own changes back (a copy between linked channels
// changed its own source while it was applied).
void Crossover::ApplyImage(int ch, const ChannelImage& image) {
  const std::int32_t link = settings_.linkChannels;
  settings_.linkChannels = 0;
  ApplyImageToChannel(ch, image);
  if (link != 0) ApplyImageToChannel(1 - ch, image);
  settings_.linkChannels = link;
  RefreshAfter(2);
}

// The fixed order: channel switches first; per band the shape (activity,
// prototype, slope, kind) before the frequencies whose limits depend on it,
// then levels and switches; the crossover locks last, once both edges of
// every band and every kind are in place.
//
// The channel's own locks are released first: while they hold, each edge and
// gain set here would drag its locked neighbour away from the image's value.
// A lock switched on at the end pulls the upper band's low edge onto the
// lower band's high edge; where the image's locked edges differ (an edge
// that its neighbour's limits kept from following), the image's edges are
// set once more without lock chaining.
void Crossover::ApplyImageToChannel(int ch, const ChannelImage& image) {
  for (int lock = 1; lock <= kLockCount; ++lock) SetCrossoverLock(ch, lock, 0, kAlone);
  SetMuteAll(ch, image.muteAll, kAlone);
  SetMasterGain(ch, image.masterGainDb, kAlone);
  for (int b = 0; b < kBandCount; ++b) {
    const ChannelImage::Band& band = image.bands[b];
    SetBandActive(ch, b, band.active, kAlone);
    SetPrototype(ch, b, band.prototype, kAlone);
    SetSlopeOrder(ch, b, band.slopeOrder, kAlone);
    SetFilterKind(ch, b, band.filterKind, kAlone);
    SetImageEdges(ch, b, image, kLockWalk);
    SetBandGain(ch, b, band.gainDb, kLockWalk);
    SetInvertPhase(ch, b, band.invertPhase, kAlone);
    SetBandLock(ch, b, band.bandLock, kAlone);
    SetDelay(ch, b, band.delaySamples, kAlone);
  }
  for (int lock = 1; lock <= kLockCount; ++lock)
    SetCrossoverLock(ch, lock, image.crossoverLock[lock - 1], kAlone);
  for (int b = 0; b < kBandCount; ++b) SetImageEdges(ch, b, image, kAlone);
}

}  // namespace trivo
