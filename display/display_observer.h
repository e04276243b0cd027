// The display's part of the setters' effects: the editor's observer forwards
// these calls (or installs this object while there is no editor).
//
// [the setter's caller: host parameter thread or editor window thread]
#pragma once

#include "engine/settings_observer.h"

namespace trivo {

class DisplayCrossover;

class DisplayObserver : public SettingsObserver {
 public:
  explicit DisplayObserver(DisplayCrossover& display) : display_(display) {}

  // The current channel changed: curves and markers follow its bands.
  void ShowChannel(int channel) override;
  // The band's response curve shows only while it is active; markers follow.
  void ShowBandActive(int band, int on) override;
  void MoveMarkerLevels() override;
  void HideMarkersByKind(int channel, int band, int kind) override;
  void RefreshResponse() override;
  // After kind and lock changes: marker labels and visibility, then a redraw.
  void RedrawGraph() override;
  // The spectra of the current histories, without averaging.
  void RedrawSpectrum() override;

 private:
  DisplayCrossover& display_;
};

}  // namespace trivo
