// Setters of the instance-wide settings: bypass, mute, link, the current
// channel and band that host parameters and the editor address, and the
// spectrum floor.
#include "engine/crossover.h"
#include "engine/setter_limits.h"

namespace trivo {
namespace {

constexpr int kFftFloorLowest = -200;
constexpr int kFftFloorHighest = -20;

}  // namespace

int Crossover::SetBypass(int v) {
  if (v == settings_.bypass) return 0;
  settings_.bypass = ClampSetting(v, 0, 1);
  Notify(kParamBypass);
  Show().ShowBypass(settings_.bypass);
  return 0;
}

int Crossover::SetMute(int v) {
  if (v == settings_.mute) return 0;
  const int old = settings_.mute;
  settings_.mute = ClampSetting(v, 0, 1);
  Notify(kParamMute);
  // Bands that sound again start from silence.
  if (old == 1 && settings_.mute == 0) {
    ResetBandMemories(0, kChannelCount - 1, 0, kBandCount - 1, true);
  }
  return 0;
}

int Crossover::SetLinkChannels(int v) {
  if (v == settings_.linkChannels) return 0;
  settings_.linkChannels = ClampSetting(v, 0, 1);
  Notify(kParamLinkChannels);
  Show().ShowLink(settings_.linkChannels);
  return 0;
}

int Crossover::SetCurrentChannel(int v) {
  if (v == settings_.currentChannel) return 0;
  settings_.currentChannel = ClampSetting(v, 1, kChannelCount);
  Notify(kParamCurrentChannel);
  Notify(kParamMuteAll);
  Notify(kParamMasterGain);
  Notify(kParamCrossoverLocks);
  SendBandGroup();
  Show().ShowChannel(settings_.CurrentChannelIndex());
  if (!running_) Show().RedrawSpectrum();
  Show().RefreshResponse();
  return 1;
}

int Crossover::SetCurrentBand(int v) {
  if (v == settings_.currentBand) return 0;
  settings_.currentBand = ClampSetting(v, 1, kBandCount);
  Notify(kParamCurrentBand);
  SendBandGroup();
  return 0;
}

int Crossover::SetFftFloor(int v) {
  if (v == settings_.fftFloorDb) return 0;
  settings_.fftFloorDb = ClampSetting(v, kFftFloorLowest, kFftFloorHighest);
  Notify(kParamFftFloor);
  if (!running_) Show().RedrawSpectrum();
  return 0;
}

// The parameters that address the current band, announced again when the
// current channel or band changes; the slope list follows the band's
// prototype and must reach the host before the slope's own notice.
void Crossover::SendBandGroup() {
  for (int index : {kParamBandGain, kParamLowFrequency, kParamHighFrequency, kParamPrototype,
                    kParamFilterKind, kParamDelay, kParamInvertPhase, kParamBandActive}) {
    Notify(index);
  }
  const BandSettings& band = Band(settings_.CurrentChannelIndex(), settings_.CurrentBandIndex());
  host_.SlopeListChanged(band.prototype);
  Notify(kParamSlope);
}

}  // namespace trivo
