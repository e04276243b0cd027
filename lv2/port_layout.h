// The plug-in's ports, in index order: 2 audio inputs, 8 audio outputs (the
// effect's pins in its order), then one control input per setting: the
// instance's switches, then per channel its own settings, its bands' settings
// and its three crossover locks. Within a channel the order is the one in
// which a whole channel is applied through the setters (mute all, master
// gain; per band active, prototype, slope, kind, frequencies, gain, polarity,
// lock, delay; then the locks), so that a batch of changes applied in port
// order behaves like loading a channel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trivo::lv2 {

constexpr std::uint32_t kAudioInputPorts = 2;
constexpr std::uint32_t kAudioOutputPorts = 8;
constexpr std::uint32_t kFirstControlPort = kAudioInputPorts + kAudioOutputPorts;

struct ControlPort {
  std::uint32_t index = 0;   // the LV2 port index
  std::int32_t parameter = 0;  // EffectParameter
  int channel = -1;          // 0 left, 1 right; -1 for the instance's switches
  int band = -1;             // 0..3 for band settings, else -1
  int lock = -1;             // 0..2 for a crossover lock, else -1
  std::string symbol;        // e.g. "left_band1_low_freq"
};

// Every control port, in index order.
const std::vector<ControlPort>& ControlPorts();
std::uint32_t ControlPortCount();
std::uint32_t PortCount();

// The port of a setting; null when there is none.
const ControlPort* FindControlPort(std::int32_t parameter, int channel, int band, int lock);

// "in_left", "in_right", "out_left_band1" .. "out_right_band4".
std::string AudioPortSymbol(std::uint32_t index);

}  // namespace trivo::lv2
