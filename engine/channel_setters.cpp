// Setters of a channel's own settings: mute all and the master gain.
#include <cmath>

#include "engine/crossover.h"
#include "engine/setter_limits.h"
#include "engine/setter_texts.h"

namespace trivo {
namespace {

constexpr double kMasterGainLowestDb = -10;
constexpr double kMasterGainHighestDb = 10;

}  // namespace

int Crossover::SetMuteAll(int ch, int v, Propagation how) {
  if (!ValidChannel(ch)) return 0;
  ChannelSettings& channel = settings_.channels[ch];
  if (v == channel.muteAll) return 0;
  const int old = channel.muteAll;
  channel.muteAll = ClampSetting(v, 0, 1);
  if (IsCurrentChannel(ch)) Notify(kParamMuteAll);
  // Each channel's button shows its own channel, whichever is current.
  Show().ShowMuteAll(ch, channel.muteAll);
  if (old == 1 && channel.muteAll == 0) ResetBandMemories(ch, ch, 0, kBandCount - 1, true);
  if (LinkApplies(how)) SetMuteAll(1 - ch, channel.muteAll, kAlone);
  return 1;
}

int Crossover::SetMasterGain(int ch, double v, Propagation how) {
  // A NaN is no gain: it would silence the channel for good.
  if (!ValidChannel(ch) || std::isnan(v)) return 0;
  ChannelSettings& channel = settings_.channels[ch];
  if (v == channel.masterGainDb) return 0;
  v = ClampSetting(v, kMasterGainLowestDb, kMasterGainHighestDb);
  channel.masterGainDb = v;
  channel.masterGainLinear = std::pow(10.0, v / 20.0);
  if (IsCurrentChannel(ch)) {
    Notify(kParamMasterGain);
    char text[kSetterTextSize];
    FormatGainText(v, text);
    Show().ShowMasterGain(v, text);
    Show().MoveMarkerLevels();
  }
  if (LinkApplies(how)) SetMasterGain(1 - ch, v, kAlone);
  return 1;
}

}  // namespace trivo
