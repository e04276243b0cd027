// Applies a parsed setup file to the instance, the editor's choices and the
// display, each setting through its setter so that it is clamped, announced
// to the host and shown as if set by hand.
#pragma once

#include "engine/crossover.h"
#include "setups/setup_file_reader.h"
#include "setups/setup_ports.h"
#include "setups/ui_state.h"

namespace trivo {

// What loading and saving a setup reach.
struct SetupTargets {
  Crossover& crossover;
  EditorUiState& editorUi;
  SetupDisplay& display;
};

// In this order: current channel (stored + 1), bypass, the five display
// toggles, the selected preset slot, the three presets and the four delay
// units (taken as stored), the spectrum floor, link switched off while the
// channels are applied, the left record on channel 0 and the right one on
// channel 1, link as stored, then every band designed and the response
// refreshed.
//
// Values that would otherwise index out of range are guarded: a selected
// preset slot outside 0..2 keeps the current selection; a delay unit or a
// display toggle other than 0 counts as 1. Filter kinds, prototypes and slope
// orders outside their enumerations go to the setters unchecked, as stored.
void ApplySetupImage(const SetupImage& image, SetupTargets& targets);

}  // namespace trivo
