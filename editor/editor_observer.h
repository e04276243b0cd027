// The setters' effects in the editor: each value is mirrored into the
// controls of the channel shown (the mute-all buttons show their own
// channel), and the display's part is handed on to the display.
//
// [the setter's caller: host parameter thread or editor window thread]
#pragma once

#include "engine/settings_observer.h"

namespace trivo {

class DlgCrossover;

class EditorObserver final : public SettingsObserver {
 public:
  explicit EditorObserver(DlgCrossover& editor) : editor_(editor) {}

  void ShowBypass(int on) override;
  void ShowLink(int on) override;
  void ShowChannel(int channel) override;
  void ShowMuteAll(int channel, int on) override;
  void ShowMasterGain(double gainDb, const char* text) override;
  void ShowBandGain(int band, double gainDb, const char* text) override;
  void ShowFrequency(int band, BandEdge edge, double hz) override;
  void ShowPrototype(int band, int prototype) override;
  void ShowFilterKind(int band, int kind) override;
  void ShowSlope(int band, const char* text) override;
  bool DelayShownInMs(int band) const override;
  void ShowDelay(int band, const char* text) override;
  void ShowInvertPhase(int band, int on) override;
  void ShowBandLock(int band, int on) override;
  void ShowBandActive(int band, int on) override;
  void ShowCrossoverLock(int lock, int on) override;
  void MoveMarkerLevels() override;
  void HideMarkersByKind(int channel, int band, int kind) override;
  void RefreshResponse() override;
  void RedrawGraph() override;
  void RedrawSpectrum() override;

 private:
  SettingsObserver* Display() const;

  DlgCrossover& editor_;
};

}  // namespace trivo
