// The state stream that the host stores for an instance: 96 items, 1224
// bytes, each item written with callback opcode 13 and read back with opcode
// 14 in the same order. Every field is little-endian.
//
//   items 1-5   the display's toggles: fft, fill, band curves, total curve, show
//   item  6     the editor's selected preset
//   items 7-9   presets A, B, C (240 bytes each)
//   item  10    the editor's four delay-unit choices (16 bytes)
//   then per channel, left then right, per band 1..4: lowFreq, highFreq,
//   gainDb (8 each), invertPhase, bandLock, delaySamples, filterKind,
//   prototype, slopeOrder, active (4 each); then masterGainDb (8), muteAll (4),
//   crossoverLock (12).
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/channel_image.h"
#include "engine/settings.h"
#include "setups/ui_state.h"

namespace trivo {

constexpr int kStateItemCount = 96;
constexpr std::size_t kStateByteCount = 1224;

// Where the items go to and come from: the host callback in the instance.
class StateTransport {
 public:
  virtual ~StateTransport() = default;
  virtual void Write(const std::uint8_t* bytes, std::int32_t count) = 0;
  // Fills count bytes with the next bytes of the stored state; false when the
  // stored state had fewer than count bytes left.
  virtual bool Read(std::uint8_t* bytes, std::int32_t count) = 0;
};

// Items 1-10.
void WriteStateHeader(StateTransport& transport, const DisplayToggles& toggles,
                      const EditorUiState& editorUi, const PresetRecord (&presets)[kPresetCount]);
// One channel's items.
void WriteChannelItems(StateTransport& transport, const ChannelSettings& channel);

// Items 1-10, taken as stored; a toggle, selected preset or delay-unit choice
// outside its values leaves the value that was there before. False when an
// item was not read whole.
bool ReadStateHeader(StateTransport& transport, DisplayToggles& toggles, EditorUiState& editorUi,
                     PresetRecord (&presets)[kPresetCount]);
// One channel's items into image; a frequency or gain that is not finite
// leaves the value that was in image before. The setters clamp the rest.
// False when an item was not read whole.
bool ReadChannelItems(StateTransport& transport, ChannelImage& image);

}  // namespace trivo
