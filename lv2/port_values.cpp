/*
 * Translates between the host's float port values and the effect's settings in both directions.
 * Reading takes the channel and band settings from one saved state and asks the session for the
 * instance's switches. Writing goes through the setters, which act on the currently selected
 * channel and band, so each change first selects its target and the earlier selection is put back
 * at the end. Both directions find a port by its index less kFirstControlPort.
 */
#include "lv2/port_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "lv2/effect_parameters.h"
#include "lv2/stored_state_layout.h"

namespace trivo::lv2 {
namespace {

// Puts the little-endian bytes together by value, so the result does not depend on the machine's
// byte order: 2C 01 00 00 reads as 300.
std::int32_t LoadInt32(const std::uint8_t* p) {
  const std::uint32_t u = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                          static_cast<std::uint32_t>(p[2]) << 16 |
                          static_cast<std::uint32_t>(p[3]) << 24;
  std::int32_t v;
  std::memcpy(&v, &u, sizeof v);
  return v;
}

double LoadDouble(const std::uint8_t* p) {
  std::uint64_t u = 0;
  for (int i = 7; i >= 0; --i) u = u << 8 | p[i];
  double v;
  std::memcpy(&v, &u, sizeof v);
  return v;
}

// The stored value of a band or channel setting.
double StoredValue(const std::uint8_t* state, const ControlPort& port) {
  const std::uint8_t* channel =
      state + kStoredChannelsOffset + static_cast<std::size_t>(port.channel) * kStoredChannelBytes;
  // Channel settings have band -1; taking 0 instead keeps this pointer inside the channel's data,
  // and their cases do not use it.
  const std::uint8_t* band =
      channel + static_cast<std::size_t>(port.band < 0 ? 0 : port.band) * kStoredBandBytes;
  switch (port.parameter) {
    case kLowFrequency: return LoadDouble(band + kOffsetBandLowFreq);
    case kHighFrequency: return LoadDouble(band + kOffsetBandHighFreq);
    case kBandGain: return LoadDouble(band + kOffsetBandGainDb);
    case kInvertPhase: return LoadInt32(band + kOffsetBandInvertPhase);
    case kBandLock: return LoadInt32(band + kOffsetBandLock);
    case kDelay: return LoadInt32(band + kOffsetBandDelay);
    case kFilterKind: return LoadInt32(band + kOffsetBandKind);
    case kPrototype: return LoadInt32(band + kOffsetBandPrototype);
    case kSlope: return LoadInt32(band + kOffsetBandSlope);
    case kBandActive: return LoadInt32(band + kOffsetBandActive);
    case kMasterGain: return LoadDouble(channel + kOffsetMasterGain);
    case kMuteAll: return LoadInt32(channel + kOffsetMuteAll);
    case kCrossoverLocks: return LoadInt32(channel + kOffsetLocks + 4 * static_cast<std::size_t>(port.lock));
    default: return 0.0;
  }
}

std::int32_t CurrentValue(HostSession& session, std::int32_t parameter) {
  std::int32_t value[3] = {0, 0, 0};
  session.GetParameter(parameter, value);
  return value[0];
}

// A float port value as an int, with values beyond the int range held at its ends.
std::int32_t RoundToInt(float value) {
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  // NaN passes through clamp unchanged, and converting it to an integer is undefined, so it is
  // caught first.
  if (std::isnan(value)) return 0;
  // The clamp is done in double, which holds both int32 limits exactly: 3e9 becomes 2147483647.
  return static_cast<std::int32_t>(std::clamp(std::nearbyint(static_cast<double>(value)), kLow, kHigh));
}

// The entry of the parameter's announced list nearest to the value; the
// rounded value itself when the effect offers no list.
std::int32_t NearestListValue(HostSession& session, std::int32_t parameter, float value) {
  // With a list of 6, 12 and 24, a value of 17 has distances 11, 5 and 7 and gives 12. On a tie
  // the earlier entry stays, because a later one must be strictly nearer. NaN gives the first
  // entry that has a value, as no later distance compares as less.
  const std::int32_t rounded = RoundToInt(value);
  const ParameterEntry* entry = session.parameters().Find(parameter);
  if (entry == nullptr) return rounded;
  bool found = false;
  std::int32_t best = rounded;
  double bestDistance = 0.0;
  for (const ParameterListEntry& e : entry->list) {
    if (!e.hasValue) continue;
    const double distance = std::fabs(static_cast<double>(e.value) - static_cast<double>(value));
    if (!found || distance < bestDistance) {
      best = e.value;
      bestDistance = distance;
      found = true;
    }
  }
  return best;
}

void SetInt(HostSession& session, std::int32_t parameter, std::int32_t value) {
  session.SetParameter(parameter, &value);
}

void Apply(HostSession& session, const ControlPort& port, float value) {
  switch (port.parameter) {
    case kMasterGain:
    case kBandGain:
    case kLowFrequency:
    case kHighFrequency: {
      // There is no sensible number to set, so the setting keeps its value.
      if (std::isnan(value)) return;
      const double real = value;
      session.SetParameter(port.parameter, &real);
      return;
    }
    case kPrototype:
    case kFilterKind:
    case kSlope: SetInt(session, port.parameter, NearestListValue(session, port.parameter, value)); return;
    case kDelay: SetInt(session, port.parameter, RoundToInt(value)); return;
    case kCrossoverLocks: {
      // The three locks of a channel are one parameter, so the other two are read first and
      // written back. With locks 1, 0, 0, switching on lock 1 writes 1, 1, 0.
      std::int32_t locks[kCrossoverLockCount] = {0, 0, 0};
      session.GetParameter(kCrossoverLocks, locks);
      locks[port.lock] = value >= 0.5f ? 1 : 0;
      session.SetParameter(kCrossoverLocks, locks);
      return;
    }
    // The remaining settings are switches, on from 0.5 upwards; NaN fails the comparison and means
    // off.
    default: SetInt(session, port.parameter, value >= 0.5f ? 1 : 0); return;
  }
}

}  // namespace

// Taking channel and band settings from the saved bytes avoids moving the selection. On a wrong
// size *values is left untouched.
bool ReadPortValues(HostSession& session, std::vector<float>* values) {
  const std::vector<std::uint8_t> state = session.SaveState();
  if (state.size() != kStoredStateBytes) return false;
  values->assign(ControlPortCount(), 0.0f);
  for (const ControlPort& port : ControlPorts()) {
    const double value = port.channel < 0 ? CurrentValue(session, port.parameter)
                                          : StoredValue(state.data(), port);
    (*values)[port.index - kFirstControlPort] = static_cast<float>(value);
  }
  return true;
}

// Changes are applied in the order given, and later ones meet the effects of earlier ones: a slope
// is matched against the list the session holds at that moment. Entries that name no control port
// are skipped.
void ApplyPortChanges(HostSession& session, const PortChange* changes, std::uint32_t count) {
  const std::int32_t channelBefore = CurrentValue(session, kCurrentChannel);
  const std::int32_t bandBefore = CurrentValue(session, kCurrentBand);
  const std::vector<ControlPort>& ports = ControlPorts();
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t index = changes[i].port;
    if (index < kFirstControlPort || index - kFirstControlPort >= ports.size()) continue;
    const ControlPort& port = ports[index - kFirstControlPort];
    // The effect counts channels and bands from 1, the ports from 0. The selection has to precede
    // Apply, which also reads the locks of the selected channel.
    if (port.channel >= 0) SetInt(session, kCurrentChannel, port.channel + 1);
    if (port.band >= 0) SetInt(session, kCurrentBand, port.band + 1);
    Apply(session, port, changes[i].value);
  }
  // Puts back the selection found on entry, so a batch of port changes does not move it for other
  // users of the session.
  SetInt(session, kCurrentChannel, channelBefore);
  SetInt(session, kCurrentBand, bandBefore);
}

}  // namespace trivo::lv2
