#include "editor/preset_slots.h"

namespace trivo {
namespace {

bool ValidSlot(int slot) { return slot >= 0 && slot < kPresetCount; }

}  // namespace

void PresetSlots::OnPresetClicked(int slot) {
  if (!ValidSlot(slot)) return;
  const int left = ui_.selectedPreset;
  if (slot == left) {
    // The click unchecked the button; a radio button stays checked.
    buttons_.ShowChecked(slot, true);
    return;
  }
  const int channel = crossover_.settings().CurrentChannelIndex();
  if (ValidSlot(left)) crossover_.StorePreset(left, channel);
  // Radio buttons: the entered slot alone is lit, whatever was lit before.
  SelectPresetButton(slot);
  if (crossover_.settings().presets[slot].stored != 0) crossover_.RecallPreset(channel, slot);
}

void PresetSlots::SelectPresetButton(int slot) {
  if (!ValidSlot(slot)) return;
  for (int i = 0; i < kPresetCount; ++i) {
    if (i == slot && !buttons_.IsChecked(i)) buttons_.ShowChecked(i, true);
    if (i != slot && buttons_.IsChecked(i)) buttons_.ShowChecked(i, false);
  }
  ui_.selectedPreset = slot;
}

}  // namespace trivo
