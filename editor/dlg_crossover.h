// DlgCrossover: the editor of one effect instance, a pop-up window owned by
// the host's window whose client area is the background bitmap 101
// (513 x 365). Every control sits at a fixed position on it; the display and
// the nine knobs come last. The editor never writes a setting: its controls
// call the setters of the crossover, and the setters show the new values in
// the controls of the channel shown through the editor's observer.
//
// GDI+ runs exactly as long as the editor exists: started after the window
// part is built, shut down after every control is gone.
//
// [user-interface thread] Everything, the window procedure included.
#pragma once

#include <cstdint>
#include <memory>

#include "display/display_crossover.h"
#include "display/display_observer.h"
#include "editor/editor_controls.h"
#include "editor/editor_observer.h"
#include "editor/preset_slots.h"
#include "engine/crossover.h"
#include "platform/gdiplus/gdiplus.h"
#include "setups/setup_ports.h"
#include "setups/ui_state.h"
#include "widgets/base_wnd.h"
#include "widgets/knob_set.h"

namespace trivo {

class DlgCrossover final : public BaseWnd {
 public:
  // The window is owned by `hostWindow` and made from `rect` (screen
  // coordinates), then sized so that its client area is the background
  // bitmap. It is created hidden; the host shows it. The crossover and the
  // host outlive the editor. The crossover's observer is left to the caller
  // (observer() is the one to install).
  DlgCrossover(Crossover& crossover, HostModalNotice& host, platform::HWND hostWindow,
               const platform::RECT& rect, double sampleRate);
  // Knob set, display, every control, GDI+, then the window part.
  ~DlgCrossover() override;

  // Knob set forwarding.
  void OnLButtonDown(int x, int y, platform::WPARAM keys) override;
  void OnLButtonUp(int x, int y, platform::WPARAM keys) override;
  void OnLButtonDblClk(int x, int y, platform::WPARAM keys) override;
  void OnMouseMove(int x, int y, platform::WPARAM keys) override;
  void OnMouseWheel(int x, int y, platform::WPARAM wParam) override;
  void OnKillFocus() override;
  // Another window took the mouse: a knob drag ends where it is.
  void OnCaptureChanged(platform::HWND newCapture) override;
  platform::LRESULT OnKeyDown(platform::WPARAM virtualKey, platform::LPARAM keyData) override;
  // A double click on the caption that collapses the window pauses the
  // analyser; one that restores it resumes it.
  void OnNcLButtonDblClk(platform::WPARAM hitTest, platform::LPARAM lParam) override;
  // The widgets' notifications: 1 for the nine values handled, else 0.
  platform::LRESULT OnUserMessage(platform::HWND hwnd, platform::UINT message, platform::WPARAM wParam,
                               platform::LPARAM lParam) override;
  // Closing only hides the editor.
  int OnClose() override;
  void OnShowWindow(platform::WPARAM show) override;

  // Every control shows the current channel's settings.
  void RefreshChannelControls();
  // A new sample rate: delays shown in milliseconds keep their time.
  void UpdateSampleRate(double rate);
  // Checks preset button `slot` (0..2) and makes it the selected preset.
  void SelectPresetButton(int slot);
  // The slope list of band b for its prototype, sized to its rows.
  void FillSlopeList(int band);
  // The title-bar buttons' operations.
  void LoadSetup();
  void SaveSetup();

  // The observer the crossover calls for every setter effect.
  SettingsObserver& observer() { return observer_; }
  DisplayCrossover* display() { return display_.get(); }
  const DisplayCrossover* display() const { return display_.get(); }
  KnobSet* knobs() { return knobs_.get(); }
  const EditorControls& controls() const { return controls_; }
  // The selected preset and the four delay units (the editor owns them).
  EditorUiState& uiState() { return ui_; }
  double sampleRate() const { return sampleRate_; }
  Crossover& crossover() { return crossover_; }

 private:
  friend class EditorObserver;

  // The three preset buttons as the preset logic sees them.
  class PresetButtonFrames final : public PresetButtons {
   public:
    explicit PresetButtonFrames(EditorControls& controls) : controls_(controls) {}
    bool IsChecked(int slot) const override;
    void ShowChecked(int slot, bool checked) override;

   private:
    EditorControls& controls_;
  };

  // Construction steps, in order.
  void CreateChannelControls();
  void CreateBandButtons();
  void CreateBandReadouts();
  void CreateBandLists();
  void CreateBandFields();
  void CreateKnobs();
  std::unique_ptr<TextLineWndGDIP> SmallReadout(int x, int y, int width, platform::WORD bitmap,
                                                int anchorX, int anchorY, int alignment);
  std::unique_ptr<KVListBox> DropList(int x, int rows, int width);

  // Notifications (editor_commands.cpp).
  void OnClicked(platform::HWND source, platform::WPARAM state);
  bool OnBandClicked(platform::HWND source, platform::WPARAM state);
  void OnSliderMoved(platform::WPARAM index);
  void OnListChosen(platform::HWND source, int row);
  void OnEditCommit(platform::HWND source, platform::WPARAM wParam);
  void OnKnobChanged(int id);
  void OnPointerEnter(platform::HWND source);
  void OnPointerExit(platform::HWND source);
  void OnPointerOver(platform::HWND source);
  void OnListClosed(platform::HWND source);
  void ToggleList(KVListBox& list);
  void CloseList(KVListBox& list);
  void ToggleDelayUnit(int band);
  void ShowHint(const char* text);
  // The gain slider or delay field under an editor client point, or null.
  platform::HWND WheelControlAt(int x, int y) const;

  // Showing values (editor_show.cpp): used by the observer and the refresh.
  void ShowChannelButtons(int channel);
  void ShowGain(int band, double gainDb);
  void ShowFrequency(int band, BandEdge edge, double hz);
  void ShowPrototypeName(int band, int prototype);
  void ShowFilterKind(int band, int kind);
  void ShowBandLock(int band, int on);
  void ShowMasterGain(double gainDb);
  // The band's delay in its unit: text, unit label, range and wheel step.
  void ShowDelay(int band);

  bool BandLocked(int band) const;
  int CurrentChannel() const { return crossover_.settings().CurrentChannelIndex(); }
  BandSettings& Band(int band) {
    return crossover_.settings().channels[CurrentChannel()].bands[band];
  }
  void SelectBand(int band) { crossover_.SetCurrentBand(band + 1); }
  void Redesign() { crossover_.DesignBandFilters(); }
  void RefreshResponse();

  Crossover& crossover_;
  HostModalNotice& host_;
  std::unique_ptr<DisplayCrossover> display_;
  std::unique_ptr<DisplayObserver> displayObserver_;
  std::unique_ptr<KnobSet> knobs_;
  EditorControls controls_;
  platform::GdiplusStartupInput gdiplusInput_{1, nullptr, platform::FALSE, platform::FALSE};
  platform::ULONG_PTR gdiplusToken_ = 0;
  double sampleRate_ = 0;
  EditorUiState ui_;  // selected preset, delay units
  int textFontSize_ = 5;
  char textFontFace_[200] = "Verdana";
  platform::ARGB textColour_ = 0xFFFFFFFF;
  // The list whose closing was the last notice, and the one before this notice.
  platform::HWND lastClosedList_ = nullptr;
  platform::HWND closedJustBefore_ = nullptr;
  PresetButtonFrames presetButtons_{controls_};
  PresetSlots presetSlots_;
  EditorObserver observer_{*this};
};

}  // namespace trivo
