/*
 * Turns the bytes of a setup file into a SetupImage. The check of length and magic runs first;
 * everything after it reads at fixed offsets without further bounds tests, relying on the whole
 * image being present. Control descends from file to channel to band, each level adding its own
 * offset to the pointer it passes down.
 */
#include "setups/setup_file_reader.h"

#include <cstring>

#include "setups/little_endian.h"
#include "setups/preset_record_io.h"
#include "setups/setup_file_layout.h"

namespace trivo {
namespace {

using namespace setup_file;

void ReadBand(const std::uint8_t* in, BandSettings& band) {
  band.lowFreq = LoadDouble(in + kLowFreqAt);
  band.highFreq = LoadDouble(in + kHighFreqAt);
  band.gainDb = LoadDouble(in + kGainDbAt);
  band.invertPhase = LoadInt32(in + kInvertPhaseAt);
  band.bandLock = LoadInt32(in + kBandLockAt);
  band.delaySamples = LoadInt32(in + kDelaySamplesAt);
  band.filterKind = LoadInt32(in + kFilterKindAt);
  band.prototype = LoadInt32(in + kPrototypeAt);
  band.slopeOrder = LoadInt32(in + kSlopeOrderAt);
  band.active = LoadInt32(in + kActiveAt);
}

void ReadChannel(const std::uint8_t* in, ChannelSettings& channel) {
  channel.muteAll = LoadInt32(in + kMuteAllAt);
  channel.masterGainDb = LoadDouble(in + kMasterGainDbAt);
  for (int k = 0; k < kLockCount; ++k)
    channel.crossoverLock[k] = LoadInt32(in + kCrossoverLockAt + 4 * static_cast<std::size_t>(k));
  // Band 2, for example, starts at 40 + 2 * 65984 = 132008 within the channel record.
  for (int b = 0; b < kBandCount; ++b) ReadBand(in + BandAt(b), channel.bands[b]);
}

}  // namespace

SetupFileCheck CheckSetupFile(const std::uint8_t* bytes, std::size_t size) {
  // Guards every later read: the last field, linkChannels, takes bytes 528764 to 528767, the end
  // of the shortest size accepted.
  if (bytes == nullptr || size < kFileBytes) return SetupFileCheck::kTooShort;
  // Eight bytes compared as a zero-terminated string: the magic must be
  // followed by a zero, whatever comes after it.
  char magic[kMagicReadLength + 1] = {};
  // The ninth byte of the buffer stays zero, so strcmp stops inside it even when all eight copied
  // bytes are nonzero.
  std::memcpy(magic, bytes, kMagicReadLength);
  if (std::strcmp(magic, kMagic) != 0) return SetupFileCheck::kWrongMagic;
  return SetupFileCheck::kValid;
}

SetupFileCheck ReadSetupFile(const std::uint8_t* bytes, std::size_t size, SetupImage& image) {
  const SetupFileCheck check = CheckSetupFile(bytes, size);
  if (check != SetupFileCheck::kValid) return check;
  image.currentChannelIndex = LoadInt32(bytes + kCurrentChannelAt);
  image.bypass = LoadInt32(bytes + kBypassAt);
  image.toggles.fft = LoadInt32(bytes + kToggleFftAt);
  image.toggles.fill = LoadInt32(bytes + kToggleFillAt);
  image.toggles.bandCurves = LoadInt32(bytes + kToggleBandCurvesAt);
  image.toggles.totalCurve = LoadInt32(bytes + kToggleTotalCurveAt);
  image.toggles.show = LoadInt32(bytes + kToggleShowAt);
  image.editorUi.selectedPreset = LoadInt32(bytes + kSelectedPresetAt);
  // Slots follow each other without gaps: preset 2 starts at 72 + 2 * 240 = 552 and ends at 792,
  // where the delay units begin.
  for (int p = 0; p < kPresetCount; ++p)
    image.presets[p] =
        DecodePresetRecord(bytes + kPresetsAt + kPresetBytes * static_cast<std::size_t>(p));
  for (int b = 0; b < kBandCount; ++b)
    image.editorUi.delayInMs[b] =
        LoadInt32(bytes + kDelayUnitsAt + 4 * static_cast<std::size_t>(b));
  image.fftFloorDb = LoadInt32(bytes + kFftFloorAt);
  for (int ch = 0; ch < kChannelCount; ++ch) ReadChannel(bytes + ChannelAt(ch), image.channels[ch]);
  image.linkChannels = LoadInt32(bytes + kLinkChannelsAt);
  return SetupFileCheck::kValid;
}

}  // namespace trivo
