/*
 * Builds the complete setup file image in the caller's buffer, which must hold kFileBytes, since
 * no size is passed. The buffer is zeroed, then filled from file to channel to band at the same
 * offsets the reader uses. Each band also carries its filter taps and section count, which the
 * reader does not take back.
 */
#include "setups/setup_file_writer.h"

#include <cstring>

#include "setups/little_endian.h"
#include "setups/preset_record_io.h"

namespace trivo {
namespace {

using namespace setup_file;

// EncodePresetRecord clears and fills kPresetRecordBytes, so a smaller slot would let one preset
// overwrite the start of the next.
static_assert(kPresetBytes == kPresetRecordBytes, "a preset slot holds one preset record");

std::int32_t CheckedBit(std::int32_t toggle) { return toggle != 0 ? 1 : 0; }

void WriteBand(const BandSettings& band, std::uint8_t* out) {
  StoreDouble(out + kLowFreqAt, band.lowFreq);
  StoreDouble(out + kHighFreqAt, band.highFreq);
  StoreDouble(out + kGainDbAt, band.gainDb);
  StoreInt32(out + kInvertPhaseAt, band.invertPhase);
  StoreInt32(out + kBandLockAt, band.bandLock);
  StoreInt32(out + kDelaySamplesAt, band.delaySamples);
  StoreInt32(out + kFilterKindAt, band.filterKind);
  StoreInt32(out + kPrototypeAt, band.prototype);
  StoreInt32(out + kSlopeOrderAt, band.slopeOrder);
  StoreInt32(out + kActiveAt, band.active);
  // The running design, for readers outside the effect (loading ignores it).
  std::uint8_t* design = out + kDesignAt;
  // Writes every section, including those past sectionCount. The layout has room for four: 4 * 80
  // = 320 is where the count is stored.
  for (int s = 0; s < kMaxSections; ++s) {
    const double* taps = band.design.sectionTaps[s].Taps();
    for (int t = 0; t < 10; ++t) {
      // Tap 3 of section 2 lands at 2 * 80 + 3 * 8 = 184 within the design.
      StoreDouble(design + kDesignTapsAt + kDesignSectionBytes * static_cast<std::size_t>(s) +
                      8 * static_cast<std::size_t>(t),
                  taps[t]);
    }
  }
  StoreInt32(design + kDesignSectionCountAt, band.design.sectionCount);
}

void WriteChannel(const ChannelSettings& channel, std::uint8_t* out) {
  StoreInt32(out + kMuteAllAt, channel.muteAll);
  StoreDouble(out + kMasterGainDbAt, channel.masterGainDb);
  for (int k = 0; k < kLockCount; ++k)
    StoreInt32(out + kCrossoverLockAt + 4 * static_cast<std::size_t>(k), channel.crossoverLock[k]);
  for (int b = 0; b < kBandCount; ++b) WriteBand(channel.bands[b], out + BandAt(b));
}

}  // namespace

void WriteSetupFile(const SetupSource& source, std::uint8_t* out) {
  const CrossoverSettings& settings = source.settings;
  // Must come before every store: fields that are not written, such as the linear gains and the
  // spectrum history, get their zeros here.
  std::memset(out, 0, kFileBytes);
  // Copies no terminator; the zero that CheckSetupFile needs after the magic comes from the
  // clearing above.
  std::memcpy(out, kMagic, kMagicLength);
  // The settings count channels from 1 and the file from 0, so channel 2 is stored as 1;
  // ApplySetupImage adds the 1 back.
  StoreInt32(out + kCurrentChannelAt, settings.currentChannel - 1);
  StoreInt32(out + kBypassAt, settings.bypass);
  StoreInt32(out + kToggleFftAt, CheckedBit(source.toggles.fft));
  StoreInt32(out + kToggleFillAt, CheckedBit(source.toggles.fill));
  StoreInt32(out + kToggleBandCurvesAt, CheckedBit(source.toggles.bandCurves));
  StoreInt32(out + kToggleTotalCurveAt, CheckedBit(source.toggles.totalCurve));
  StoreInt32(out + kToggleShowAt, CheckedBit(source.toggles.show));
  StoreInt32(out + kSelectedPresetAt, source.editorUi.selectedPreset);
  for (int p = 0; p < kPresetCount; ++p)
    EncodePresetRecord(settings.presets[p],
                       out + kPresetsAt + kPresetBytes * static_cast<std::size_t>(p));
  for (int b = 0; b < kBandCount; ++b)
    StoreInt32(out + kDelayUnitsAt + 4 * static_cast<std::size_t>(b), source.editorUi.delayInMs[b]);
  StoreInt32(out + kFftFloorAt, settings.fftFloorDb);
  for (int ch = 0; ch < kChannelCount; ++ch)
    WriteChannel(settings.channels[ch], out + ChannelAt(ch));
  StoreInt32(out + kLinkChannelsAt, settings.linkChannels);
}

}  // namespace trivo
