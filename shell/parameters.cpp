// The host parameters: announcement, reading, writing and stepping.
#include <cmath>
#include <cstring>

#include "shell/parameter_records.h"
#include "shell/plug_in.h"

namespace trivo {
namespace {

constexpr std::intptr_t kAnnounceSetting = 1;
constexpr std::intptr_t kAnnouncePinType = 0;

void WriteInt(void* out, std::int32_t v) { std::memcpy(out, &v, sizeof v); }
void WriteDouble(void* out, double v) { std::memcpy(out, &v, sizeof v); }

}  // namespace

void PlugIn::RegisterParameters() {
  const CrossoverSettings& s = crossover_.settings();
  const std::int32_t prototype =
      s.channels[s.CurrentChannelIndex()].bands[s.CurrentBandIndex()].prototype;
  ParameterRecords records;
  for (std::int32_t index : kAnnouncementOrder) {
    BuildAnnouncement(index, prototype, valueTable_, records);
    Call(kv::kHostAnnounceParameter, kAnnounceSetting,
         reinterpret_cast<std::intptr_t>(&records.descriptor));
  }
  BuildAnnouncement(kParamPinType, prototype, valueTable_, records);
  Call(kv::kHostAnnounceParameter, kAnnouncePinType,
       reinterpret_cast<std::intptr_t>(&records.descriptor));
}

std::int32_t PlugIn::GetParameter(std::int32_t index, void* value) {
  if (value == nullptr) return 0;
  const CrossoverSettings& s = crossover_.settings();
  const ChannelSettings& channel = s.channels[s.CurrentChannelIndex()];
  const BandSettings& band = channel.bands[s.CurrentBandIndex()];
  switch (index) {
    case kParamPinType: {
      kv::PinFormat record;
      FillHostPinFormat(record);
      std::memcpy(value, &record, sizeof record);
      return 1;
    }
    case kParamBypass:
      WriteInt(value, s.bypass);
      return 1;
    case kParamMute:
      WriteInt(value, s.mute);
      return 1;
    case kParamLinkChannels:
      WriteInt(value, s.linkChannels);
      return 1;
    case kParamCurrentChannel:
      WriteInt(value, s.currentChannel);
      return 1;
    case kParamMasterGain:
      WriteDouble(value, channel.masterGainDb);
      return 1;
    case kParamMuteAll:
      WriteInt(value, channel.muteAll);
      return 1;
    case kParamCurrentBand:
      WriteInt(value, s.currentBand);
      return 1;
    case kParamBandGain:
      WriteDouble(value, band.gainDb);
      return 1;
    case kParamLowFrequency:
      WriteDouble(value, band.lowFreq);
      return 1;
    case kParamHighFrequency:
      WriteDouble(value, band.highFreq);
      return 1;
    case kParamPrototype:
      WriteInt(value, band.prototype);
      return 1;
    case kParamFilterKind:
      WriteInt(value, band.filterKind);
      return 1;
    case kParamSlope:
      WriteInt(value, band.slopeOrder);
      return 1;
    case kParamInvertPhase:
      WriteInt(value, band.invertPhase);
      return 1;
    case kParamDelay:
      WriteInt(value, band.delaySamples);
      return 1;
    case kParamBandLock:
      WriteInt(value, band.bandLock);
      return 1;
    case kParamFftFloor:
      WriteInt(value, s.fftFloorDb);
      return 1;
    case kParamBandActive:
      WriteInt(value, band.active);
      return 1;
    case kParamCrossoverLocks:
      std::memcpy(value, channel.crossoverLock, sizeof channel.crossoverLock);
      return 1;
    default:
      return 0;
  }
}

void PlugIn::SetParameter(std::int32_t index, const void* value, std::intptr_t) {
  if (index == kParamPinType) {
    if (value != nullptr) ApplyPinFormat(*static_cast<const kv::PinFormat*>(value));
    return;
  }
  crossover_.SetParameter(index, value);
}

std::int32_t PlugIn::StepParameter(std::intptr_t a, std::intptr_t b, std::int32_t index,
                                   double* value) {
  if (a != 2 || b != 1 || value == nullptr) return 0;
  const CrossoverSettings& s = crossover_.settings();
  const ChannelSettings& channel = s.channels[s.CurrentChannelIndex()];
  const BandSettings& band = channel.bands[s.CurrentBandIndex()];
  double current;
  double step;
  switch (index) {
    case kParamMasterGain:
      current = channel.masterGainDb;
      step = 0.5;
      break;
    case kParamBandGain:
      current = band.gainDb;
      step = 0.5;
      break;
    case kParamLowFrequency:
      current = band.lowFreq;
      step = 50.0;
      break;
    case kParamHighFrequency:
      current = band.highFreq;
      step = 50.0;
      break;
    default:
      return 0;
  }
  double result = *value;
  if (result > 0) {
    result = current + step;
  } else if (result < 0) {
    result = current - step;
  }
  if (std::fabs(result) < 1e-6) result = 0.0;
  *value = result;
  return 1;
}

}  // namespace trivo
