// The small records of user-interface choices that the host's stored state
// and the setup file carry. The display and the editor own them; the effect
// instance keeps them until those exist.
#pragma once

#include <cstdint>

#include "engine/settings.h"

namespace trivo {

// The display's five toggles, each 0 or 1.
struct DisplayToggles {
  std::int32_t fft = 0;         // spectrum analyser ("FFT")
  std::int32_t fill = 0;        // filled band curves
  std::int32_t bandCurves = 0;  // the curve of each band ("Bx")
  std::int32_t totalCurve = 0;  // the summed curve ("TOT")
  std::int32_t show = 0;
};

// The editor's choices: the selected preset slot (0..2, A..C) and, per band,
// whether its delay is shown in milliseconds (1) or samples (0).
struct EditorUiState {
  std::int32_t selectedPreset = 0;
  std::int32_t delayInMs[kBandCount] = {0, 0, 0, 0};
};

}  // namespace trivo
