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

int Crossover::SetMuteAll(int ch, int v, bool link) {
  if (!ValidChannel(ch)) return 0;
  ChannelSettings& channel = settings_.channels[ch];
  if (v == channel.muteAll) return 0;
  const int old = channel.muteAll;
  channel.muteAll = ClampSetting(v, 0, 1);
  if (IsCurrentChannel(ch)) Notify(6);
  // Each channel's button shows its own channel, whichever is current.
  Show().ShowMuteAll(ch, channel.muteAll);
  if (old == 1 && channel.muteAll == 0) ResetBandMemories(ch, ch, 0, kBandCount - 1, true);
  if (LinkApplies(link)) SetMuteAll(1 - ch, channel.muteAll, false);
  return 1;
}

int Crossover::SetMasterGain(int ch, double v, bool link) {
  // A NaN is no gain: it would silence the channel for good.
  if (!ValidChannel(ch) || std::isnan(v)) return 0;
  ChannelSettings& channel = settings_.channels[ch];
  if (v == channel.masterGainDb) return 0;
  v = ClampSetting(v, kMasterGainLowestDb, kMasterGainHighestDb);
  channel.masterGainDb = v;
  channel.masterGainLinear = std::pow(10.0, v / 20.0);
  if (IsCurrentChannel(ch)) {
    Notify(5);
    char text[kSetterTextSize];
    FormatGainText(v, text);
    Show().ShowMasterGain(v, text);
    Show().MoveMarkerLevels();
  }
  if (LinkApplies(link)) SetMasterGain(1 - ch, v, false);
  return 1;
}

}  // namespace trivo
