// The load and save buttons: the setup file operations in the host's modal
// bracket, with the file dialog owned by the editor window, the editor's own
// choices and the display's toggles.
#include "editor/dlg_crossover.h"
#include "editor/setup_dialogs_adapter.h"
#include "setups/setup_operations.h"

namespace trivo {
namespace {

// The display as the setup operations see it; without a display the toggles
// read as off and nothing is drawn.
class DisplayForSetups final : public SetupDisplay {
 public:
  explicit DisplayForSetups(DisplayCrossover* display) : display_(display) {}
  DisplayToggles Toggles() const override {
    return display_ ? display_->CurrentToggles() : DisplayToggles{};
  }
  void SetToggles(const DisplayToggles& toggles) override {
    if (display_) display_->ApplyDisplayToggles(toggles);
  }
  void RefreshResponse() override {
    if (display_) display_->RecomputeResponse();
  }

 private:
  DisplayCrossover* display_;
};

}  // namespace

void DlgCrossover::LoadSetup() {
  PlatformSetupDialogs dialogs(window());
  DisplayForSetups display(display_.get());
  SetupTargets targets{crossover_, ui_, display};
  const SetupDialogFrame frame{dialogs, host_, reinterpret_cast<std::intptr_t>(window())};
  if (!trivo::LoadSetup(frame, targets).done()) return;
  RefreshChannelControls();
  // The file brings its selected preset: exactly that button is lit.
  SelectPresetButton(ui_.selectedPreset);
}

void DlgCrossover::SaveSetup() {
  PlatformSetupDialogs dialogs(window());
  DisplayForSetups display(display_.get());
  SetupTargets targets{crossover_, ui_, display};
  const SetupDialogFrame frame{dialogs, host_, reinterpret_cast<std::intptr_t>(window())};
  trivo::SaveSetup(frame, targets);
}

}  // namespace trivo
