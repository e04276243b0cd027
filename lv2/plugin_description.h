// The plug-in's description in Turtle (manifest.ttl and the plug-in's own
// file), made from what the effect announces: its name, pin names and
// parameter records (names, ranges, switches, value lists) and the values of
// its settings after construction.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/parameter_table.h"
#include "lv2/port_layout.h"

namespace trivo::lv2 {

struct EffectFacts {
  std::string name;                          // KVZOLTDefProps' name
  std::array<std::string, 2> inputPins;      // "Left Ch", "Right Ch"
  std::array<std::string, 8> outputPins;     // "Left Ch Band [1]" ..
  const ParameterTable* parameters = nullptr;
  // The slope entries of every prototype, by value, once each.
  std::vector<ParameterListEntry> slopes;
  std::vector<float> defaults;               // one per control port
};

// What a control port offers a host.
struct ControlPortDescription {
  std::string name;
  float minimum = 0.0f;
  float maximum = 1.0f;
  float defaultValue = 0.0f;
  bool integer = false;
  bool toggled = false;
  std::vector<ParameterListEntry> scalePoints;  // list entries, for enumerations
};

// False with the reason when the effect's records do not cover the port.
bool DescribeControlPort(const EffectFacts& facts, const ControlPort& port,
                         ControlPortDescription* out, std::string* error);

std::string ManifestTurtle();
// False with the reason when a port cannot be described.
bool PluginTurtle(const EffectFacts& facts, std::string* turtle, std::string* error);

}  // namespace trivo::lv2
