// The preset buttons A, B, C as radio buttons over the instance's three
// preset slots, and the two channel copy buttons.
//
// Selecting another slot stores the current channel into the slot being left
// (no setter runs), then recalls the slot being entered into the current
// channel through the setters, when it has ever been stored. Clicking the
// selected slot's button only checks it again. A copy applies one channel's
// settings to the other through the setters. Recall and copy redesign the
// filters and refresh the response themselves (Crossover::ApplySettings).
//
// Thread: the editor's window thread.
#pragma once

#include "engine/crossover.h"
#include "setups/ui_state.h"

namespace trivo {

// What the preset logic needs of the three preset buttons.
class PresetButtons {
 public:
  virtual ~PresetButtons() = default;
  // The button shows its checked frame (1, or 3 when disabled).
  virtual bool IsChecked(int slot) const = 0;
  // Checked: frame 1 (3 when disabled); unchecked: frame 0 (2); then drawn.
  virtual void ShowChecked(int slot, bool checked) = 0;
};

class PresetSlots {
 public:
  // All three outlive this object.
  PresetSlots(Crossover& crossover, EditorUiState& ui, PresetButtons& buttons)
      : crossover_(crossover), ui_(ui), buttons_(buttons) {}

  // Preset button `slot` (0..2) was clicked; other values are ignored.
  void OnPresetClicked(int slot);
  // Checks button `slot`, unchecks the others, and makes it the selected
  // preset, without storing or recalling anything (after stored state was
  // loaded). Values outside 0..2 are ignored.
  void SelectPresetButton(int slot);

  // Channel copy: source 0 onto 1, and 1 onto 0. The current channel stays.
  void CopyLeftToRight() { crossover_.CopyChannel(1, 0); }
  void CopyRightToLeft() { crossover_.CopyChannel(0, 1); }

 private:
  Crossover& crossover_;
  EditorUiState& ui_;
  PresetButtons& buttons_;
};

}  // namespace trivo
