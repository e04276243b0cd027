// The display's pointer handling (marker grab, hover and drag through the
// setters) and its toggle buttons.
#include <cstdio>

#include "display/display_crossover.h"
#include "platform/windows/user_api.h"
#include "widgets/widget_messages.h"

namespace trivo {
namespace {

using namespace platform;

constexpr const char* kReadOutFormat = "%s) Left: %.1f Hz, %.1f dB   Right: %.1f Hz, %.1f dB";

}  // namespace

// A dragged marker takes precedence over a hovered one. Marker 5, for example, is the high edge of
// band 2, and its values are read for both channels. The dB figure leaves out markerLevelDb, so it
// can differ from the marker's height in the plot.
void DisplayCrossover::ShowMarkerValues() {
  int m = markers_->dragged();
  if (!MarkerSet::Valid(m)) m = markers_->hovered();
  if (MarkerSet::Valid(m)) {
    const int band = m / 2;
    const bool low = m % 2 == 0;
    const CrossoverSettings& settings = crossover_.settings();
    double hz[kChannelCount];
    double db[kChannelCount];
    for (int ch = 0; ch < kChannelCount; ++ch) {
      const ChannelSettings& channel = settings.channels[ch];
      const BandSettings& b = channel.bands[band];
      hz[ch] = low ? b.lowFreq : b.highFreq;
      db[ch] = b.gainDb + channel.masterGainDb;
    }
    readOut_->SetText(kReadOutFormat, markers_->marker(m).label, hz[0], db[0], hz[1], db[1]);
  } else {
    // With no marker dragged or hovered, the line is cleared.
    readOut_->SetText("%s", "");
  }
  const RECT area = readOut_->Bounds();
  Repaint(&area);
}

void DisplayCrossover::OnLButtonDown(int x, int y, WPARAM /*keys*/) {
  if (!built_ || !MarkersActive()) return;
  // Capture keeps mouse moves coming when the pointer leaves the window during a drag. It is taken
  // even if the press hits no marker, and OnLButtonUp() gives it back.
  SetCapture(window());
  markers_->Grab(x, y);
  RepaintMarkers();
  ShowMarkerValues();
}

// Needs a valid dragged marker; OnMouseMove() checks that before calling.
void DisplayCrossover::DragMarker(int x, int y) {
  const int m = markers_->dragged();
  const Marker& marker = markers_->marker(m);
  const POINT target = markers_->DragTarget(x, y);
  // Only the value whose pixel moved changes: the pixel's value is coarser
  // than the setting, so a horizontal move must not touch the gain, nor a
  // vertical one the frequency.
  const bool frequencyMoved = target.x != marker.x;
  const bool levelMoved = target.y != marker.y;
  if (!frequencyMoved && !levelMoved) return;
  const PlotArea& plot = markers_->plot();
  const int ch = crossover_.settings().CurrentChannelIndex();
  const int band = m / 2;
  int redesign = 0;
  if (levelMoved) {
    const ChannelSettings& channel = CurrentChannel();
    // Undoes the sum in PlaceMarkers(): a target of -7 dB with a master gain of -3 and a marker
    // level of -6 gives a band gain of 2 dB.
    const double gain =
        YToLevel(plot, target.y) - channel.masterGainDb - channel.bands[band].markerLevelDb;
    redesign = crossover_.SetBandGain(ch, band, gain, kLockWalkAndLink);
  }
  if (frequencyMoved) {
    const double hz = XToFrequency(plot, target.x);
    const int edge = m % 2 == 0 ? crossover_.SetLowFrequency(ch, band, hz, kLockWalkAndLink)
                                : crossover_.SetHighFrequency(ch, band, hz, kLockWalkAndLink);
    // The larger result of the two setters is kept, so a diagonal move that needs a redesign runs
    // it once, after both values are set.
    if (edge > redesign) redesign = edge;
  }
  // The current band is counted from 1 here, while band counts from 0.
  crossover_.SetCurrentBand(band + 1);
  if (redesign == 2) crossover_.DesignBandFilters();
  // This also puts the marker at the values the setters left, and the next move is compared with
  // that position.
  RecomputeResponse();
}

void DisplayCrossover::EndMarkerDrag() {
  if (!MarkerSet::Valid(markers_->dragged())) return;
  markers_->Release();
  RepaintMarkers();
}

void DisplayCrossover::OnMouseMove(int x, int y, WPARAM keys) {
  if (!built_ || !MarkersActive()) return;
  if (MarkerSet::Valid(markers_->dragged())) {
    // The button went up where this window did not see it: the drag is over.
    if ((keys & MK_LBUTTON) == 0) {
      // The drag ends before the capture is released, because ReleaseCapture() makes Windows call
      // back into OnCaptureChanged(), which then finds nothing left to end.
      EndMarkerDrag();
      if (GetCapture() == window()) ReleaseCapture();
      return;
    }
    // Another mouse button, Shift or Ctrl held as well pauses the drag without ending it.
    if (keys != MK_LBUTTON) return;
    DragMarker(x, y);
  } else {
    markers_->Hover(x, y);
    RepaintMarkers();
  }
  ShowMarkerValues();
}

void DisplayCrossover::OnLButtonUp(int /*x*/, int /*y*/, WPARAM /*keys*/) {
  if (!built_) return;
  EndMarkerDrag();
  if (GetCapture() == window()) ReleaseCapture();
}

void DisplayCrossover::OnCaptureChanged(HWND newCapture) {
  if (built_ && newCapture != window()) EndMarkerDrag();
}

void DisplayCrossover::OnTimer(WPARAM timerId, LPARAM /*lParam*/) {
  if (built_ && timerId == kAnalyserTimerId) analyser_.OnTimer();
}

// The band and total cases set visibility before RecomputeResponse(), which reads the total's
// visible flag and draws the result.
void DisplayCrossover::OnToggleClicked(Toggle which, int state) {
  switch (which) {
    case kToggleSpectrum:
      analyser_.OnSpectrumToggle(state);
      break;
    case kToggleFill:
      analyser_.OnFillToggle(state);
      break;
    case kToggleBands:
      SetBandCurvesVisible(state != 0);
      graph_->SetCurvePen(kSlotTotal, state ? kTotalPenOverBands : kTotalPenAlone);
      RecomputeResponse();
      break;
    case kToggleTotal:
      graph_->SetCurveVisible(kSlotTotal, state != 0);
      RecomputeResponse();
      break;
    case kToggleShow:
      UpdateMarkers();
      RecomputeResponse();
      break;
    default:
      break;
  }
}

LRESULT DisplayCrossover::OnUserMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!built_ || message != MSG_CLICKED) return BaseWnd::OnUserMessage(hwnd, message, wParam, lParam);
  for (int t = 0; t < kToggleCount; ++t) {
    // lParam carries the window of the clicked button and wParam its state; a click from an
    // unknown window is ignored but still counts as handled.
    if (toggles_[t] && toggles_[t]->window() == reinterpret_cast<HWND>(lParam)) {
      OnToggleClicked(static_cast<Toggle>(t), wParam ? 1 : 0);
      break;
    }
  }
  return 0;
}

}  // namespace trivo
