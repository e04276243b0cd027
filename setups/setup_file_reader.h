// Parses a setup file image into a plain record, after checking that it is
// one: long enough and starting with the magic.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/settings.h"
#include "setups/ui_state.h"

namespace trivo {

// The contents of a setup file, every value as stored (unchecked: the
// setters clamp when it is applied). The channel records carry only the
// fields that are applied; everything else keeps its construction default.
// Large (two channel records): keep it off the stack.
struct SetupImage {
  std::int32_t currentChannelIndex = 0;  // 0 left, 1 right
  std::int32_t bypass = 0;
  DisplayToggles toggles;
  EditorUiState editorUi;  // selected preset slot and the four delay units
  PresetRecord presets[kPresetCount];
  std::int32_t fftFloorDb = 0;
  ChannelSettings channels[kChannelCount];
  std::int32_t linkChannels = 0;
};

enum class SetupFileCheck {
  kValid,
  kTooShort,    // fewer than setup_file::kFileBytes bytes
  kWrongMagic,  // bytes 0..5 are not "TRIVO" and a zero
};

// Whether bytes[0 .. size) hold a setup file. Bytes past the image are ignored.
SetupFileCheck CheckSetupFile(const std::uint8_t* bytes, std::size_t size);

// Checks first; only a valid file is parsed into image, which is otherwise
// left untouched.
SetupFileCheck ReadSetupFile(const std::uint8_t* bytes, std::size_t size, SetupImage& image);

}  // namespace trivo
