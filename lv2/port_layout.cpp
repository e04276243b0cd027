/*
 * Builds the table of control ports once and answers lookups from it. A port's place in the table
 * fixes its LV2 index, so the order of the add calls is part of the plug-in's interface: moving or
 * inserting one renumbers the ports after it.
 */
#include "lv2/port_layout.h"

#include "lv2/effect_parameters.h"

namespace trivo::lv2 {
namespace {

struct BandSetting {
  std::int32_t parameter;
  const char* symbol;
};

// Band settings in the order a channel is applied.
constexpr BandSetting kBandSettings[] = {
    {kBandActive, "active"},    {kPrototype, "prototype"},   {kSlope, "slope"},
    {kFilterKind, "kind"},      {kLowFrequency, "low_freq"}, {kHighFrequency, "high_freq"},
    {kBandGain, "gain"},        {kInvertPhase, "invert"},    {kBandLock, "lock"},
    {kDelay, "delay"},
};

const char* ChannelSymbol(int channel) { return channel == 0 ? "left" : "right"; }

// With two channels of four bands, ten settings per band and three locks per channel this makes 3
// + 2 * (2 + 40 + 3) = 93 ports, with indexes 10 to 102.
std::vector<ControlPort> BuildPorts() {
  std::vector<ControlPort> ports;
  auto add = [&ports](std::int32_t parameter, int channel, int band, int lock,
                      const std::string& symbol) {
    ControlPort p;
    p.index = kFirstControlPort + static_cast<std::uint32_t>(ports.size());
    p.parameter = parameter;
    p.channel = channel;
    p.band = band;
    p.lock = lock;
    p.symbol = symbol;
    ports.push_back(p);
  };
  add(kBypass, -1, -1, -1, "bypass");
  add(kMute, -1, -1, -1, "mute");
  add(kLinkChannels, -1, -1, -1, "link");
  for (int c = 0; c < kChannels; ++c) {
    const std::string channel = ChannelSymbol(c);
    add(kMuteAll, c, -1, -1, channel + "_mute_all");
    add(kMasterGain, c, -1, -1, channel + "_master_gain");
    for (int b = 0; b < kBands; ++b) {
      const std::string band = channel + "_band" + std::to_string(b + 1) + "_";
      for (const BandSetting& s : kBandSettings) add(s.parameter, c, b, -1, band + s.symbol);
    }
    for (int k = 0; k < kCrossoverLockCount; ++k) {
      add(kCrossoverLocks, c, -1, k, channel + "_lock" + std::to_string(k + 1));
    }
  }
  return ports;
}

}  // namespace

const std::vector<ControlPort>& ControlPorts() {
  // Built on the first call and unchanged afterwards, so the pointers FindControlPort returns stay
  // valid.
  static const std::vector<ControlPort> ports = BuildPorts();
  return ports;
}

std::uint32_t ControlPortCount() { return static_cast<std::uint32_t>(ControlPorts().size()); }

std::uint32_t PortCount() { return kFirstControlPort + ControlPortCount(); }

// All four keys must match, with -1 for those that do not apply to the setting.
const ControlPort* FindControlPort(std::int32_t parameter, int channel, int band, int lock) {
  for (const ControlPort& p : ControlPorts()) {
    if (p.parameter == parameter && p.channel == channel && p.band == band && p.lock == lock) {
      return &p;
    }
  }
  return nullptr;
}

std::string AudioPortSymbol(std::uint32_t index) {
  if (index < kAudioInputPorts) return index == 0 ? "in_left" : "in_right";
  // Index 7 gives out = 5, and with four bands 5 / 4 = 1 and 5 % 4 + 1 = 2, hence
  // "out_right_band2".
  const std::uint32_t out = index - kAudioInputPorts;
  return std::string("out_") + ChannelSymbol(static_cast<int>(out / kBands)) + "_band" +
         std::to_string(out % kBands + 1);
}

}  // namespace trivo::lv2
