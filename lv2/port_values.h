// The effect's settings as the plug-in's control port values, and port
// values handed to the effect through its setters. Band and channel settings
// are reached as a host reaches them: the current channel and band are moved
// to the setting's, the setting is set, and the previous current channel and
// band are brought back.
//
// [effect thread] Everything here calls the effect's slots.
#pragma once

#include <cstdint>
#include <vector>

#include "host/host_session.h"
#include "lv2/port_layout.h"

namespace trivo::lv2 {

// One control port's new value.
struct PortChange {
  std::uint32_t port = 0;  // LV2 port index
  float value = 0.0f;
};

// The value of every control port (ControlPortCount() of them, in port
// order), read from the stored state (band and channel settings) and from
// the instance's switches. False when the stored state is not the expected
// 1224 bytes.
bool ReadPortValues(HostSession& session, std::vector<float>* values);

// Sets each change through its setter, in the given order. Values are made
// valid for the setting first: switches by rounding to 0 or 1, integers by
// rounding, list settings (prototype, kind, slope) to the nearest entry of
// the list the effect offers for that band at that moment.
void ApplyPortChanges(HostSession& session, const PortChange* changes, std::uint32_t count);

}  // namespace trivo::lv2
