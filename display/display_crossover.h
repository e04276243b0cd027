// DisplayCrossover: the response and spectrum display inside the editor, a
// child window of 491 x 160 pixels over bitmap 102. It shows, for the current
// channel, each band's magnitude response and their sum computed from the
// live filters, the analyser's band spectra, and eight crossover markers that
// the user drags to change a band's frequency and gain; a read-out line under
// the graph shows the values of the marker under the pointer, and five check
// buttons switch the spectrum, its fill, the band curves, the total curve and
// the markers.
//
// The editor forwards the display's part of the setters' effects through
// DisplayObserver (display/display_observer.h) and calls the lifecycle hooks.
//
// [user-interface thread] Needs GDI+ started before construction.
#pragma once

#include <memory>

#include "display/frequency_grid.h"
#include "display/kv_graph.h"
#include "display/marker_set.h"
#include "display/plot_geometry.h"
#include "display/response_computation.h"
#include "display/spectrum_analyser.h"
#include "engine/crossover.h"
#include "setups/ui_state.h"
#include "widgets/base_wnd.h"
#include "widgets/check_button.h"
#include "widgets/kv_text.h"

namespace trivo {

constexpr std::uint32_t kDisplayBitmapId = 102;
constexpr std::uint32_t kDisplayToggleBitmapId = 103;
constexpr platform::COLORREF kDisplayBackgroundColour = 0xF0F0F0;
constexpr platform::ARGB kTotalPenOverBands = 0xB429A9FC;  // alpha 180 while band curves show
constexpr platform::ARGB kTotalPenAlone = 0xFF29A9FC;      // alpha 255 otherwise

class DisplayCrossover : public BaseWnd, public SpectrumView {
 public:
  enum Toggle : int { kToggleSpectrum, kToggleFill, kToggleBands, kToggleTotal, kToggleShow, kToggleCount };

  // A child of `parent` at `rect` (parent client coordinates; the size
  // follows bitmap 102), showing the crossover's current channel with its
  // grid for `sampleRate`. Band curves and total on, spectrum, fill and show
  // off; markers hidden until hovered; then the response is computed.
  DisplayCrossover(Crossover& crossover, platform::HWND parent, const platform::RECT& rect,
                   double sampleRate);
  ~DisplayCrossover() override;

  // Rebuilds the frequency grid, its bins and index range for a new rate.
  void SetDisplaySampleRate(double rate);
  // Recomputes every response curve and marker position, draws and repaints.
  void RecomputeResponse();
  // Marker labels and visibility from the current channel and the show toggle.
  void UpdateMarkers();
  // The five toggles from stored state or a setup file, as clicks would set
  // the curves; then markers and a redraw. Starts no timer.
  void ApplyDisplayToggles(const DisplayToggles& toggles);
  // The five toggles' checked states, for stored state and setup files.
  DisplayToggles CurrentToggles() const;
  // Draws the graph, then the markers when the band-curve or total-curve
  // toggle is on, and repaints the window.
  void RedrawGraph();

  // Setter effects (forwarded by DisplayObserver).
  void MoveMarkerLevels();
  void HideMarkersByKind(int channel, int band, int kind);
  void ShowBandActive(int band, int on);
  void ShowChannel();

  // Effect lifecycle and the editor's visibility.
  void OnEffectStart() { analyser_.OnEffectStart(); }
  void OnEffectStop() { analyser_.OnEffectStop(); }
  void SetAnalysisPaused(int paused) { analyser_.SetAnalysisPaused(paused); }

  SpectrumAnalyser& analyser() { return analyser_; }
  const FrequencyGrid& grid() const { return grid_; }
  KVGraph& graph() { return *graph_; }
  const MarkerSet& markers() const { return *markers_; }
  // The read-out line; the editor also writes its hints there.
  KVText& readOut() { return *readOut_; }
  ChkWnd& toggle(Toggle which) { return *toggles_[which]; }
  bool ToggleOn(Toggle which) const;

  // Window slots.
  void OnLButtonDown(int x, int y, platform::WPARAM keys) override;
  void OnLButtonUp(int x, int y, platform::WPARAM keys) override;
  void OnMouseMove(int x, int y, platform::WPARAM keys) override;
  // Another window took the mouse: a marker drag ends where it is.
  void OnCaptureChanged(platform::HWND newCapture) override;
  void OnTimer(platform::WPARAM timerId, platform::LPARAM lParam) override;
  platform::LRESULT OnUserMessage(platform::HWND hwnd, platform::UINT message, platform::WPARAM wParam,
                               platform::LPARAM lParam) override;

  // SpectrumView.
  void SetSpectrumCurvePoints(int band, const double* x, const double* y, int count) override;
  void SetSpectrumCurveVisible(int band, bool visible) override;
  void SetSpectrumCurveMode(int band, int mode) override;
  void ShowFillToggle(int on) override;
  void RedrawSpectrumGraph() override { RedrawGraph(); }
  void SetAnalyserTimer() override;
  void KillAnalyserTimer() override;

 private:
  ChannelSettings& CurrentChannel();
  bool MarkersActive() const { return ToggleOn(kToggleBands) || ToggleOn(kToggleTotal); }
  void PlaceMarkers();
  void SetBandCurvesVisible(bool on);
  // Markers drawn over the graph as last drawn, and the plot repainted.
  void RepaintMarkers();
  void ShowMarkerValues();
  void DragMarker(int x, int y);
  // The dragged marker let go (hot flag cleared, markers redrawn).
  void EndMarkerDrag();
  void OnToggleClicked(Toggle which, int state);
  void Repaint(const platform::RECT* area);

  Crossover& crossover_;
  FrequencyGrid grid_;
  SpectrumAnalyser analyser_;
  ResponseComputation computation_;
  ResponseCurves curves_;
  std::unique_ptr<KVGraph> graph_;
  std::unique_ptr<ChkWnd> toggles_[kToggleCount];
  std::unique_ptr<KVText> readOut_;
  std::unique_ptr<MarkerSet> markers_;
  bool built_ = false;  // every part exists; the slots ignore input before
};

}  // namespace trivo
