// Writes the whole setup file image, field by field, little-endian.
#pragma once

#include <cstdint>

#include "engine/settings.h"
#include "setups/setup_file_layout.h"
#include "setups/ui_state.h"

namespace trivo {

// What a setup file is made of: the instance's settings, the display's
// toggles and the editor's choices.
struct SetupSource {
  const CrossoverSettings& settings;
  const DisplayToggles& toggles;
  const EditorUiState& editorUi;
};

// Fills out[0 .. setup_file::kFileBytes) with the file image. Every byte that
// readers ignore is written as zero: the header after the magic, the unused
// words, the derived gains and marker level, the designed filter, the
// run-time references and flags, and the spectrum histories.
void WriteSetupFile(const SetupSource& source, std::uint8_t* out);

}  // namespace trivo
