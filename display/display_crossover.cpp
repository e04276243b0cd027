// Construction, the response refresh, markers from the settings, toggles
// from stored state and drawing.
#include "display/display_crossover.h"

#include "display/grid_sample_rate.h"
#include "display/marker_rules.h"
#include "platform/windows/user_api.h"

namespace trivo {
namespace {

using namespace platform;

// WS_CLIPCHILDREN keeps the display's own painting off the toggle buttons, which are child windows
// of it.
constexpr DWORD kDisplayStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

struct TogglePlace {
  int x;
  int y;
};

// Spectrum ("FFT"), fill, band curves ("Bx"), total curve ("TOT"), show.
constexpr TogglePlace kTogglePlaces[DisplayCrossover::kToggleCount] = {
    {476, 36}, {476, 57}, {476, 119}, {476, 98}, {431, 146}};

constexpr int kReadOutLeft = 4;
constexpr int kReadOutTop = 146;
constexpr int kReadOutRight = 254;
constexpr int kReadOutBottom = 160;

constexpr const char* kMarkerLabels[kMarkerCount] = {"L1", "H1", "L2", "H2", "L3", "H3", "L4", "H4"};

}  // namespace

// The analyser takes a reference to grid_ and to this object while the graph does not exist yet,
// so grid_ must stay declared before analyser_, and the view methods test graph_ before use. The
// graph, read-out and markers all draw into the one back buffer.
DisplayCrossover::DisplayCrossover(Crossover& crossover, HWND parent, const RECT& rect,
                                   double sampleRate)
    : BaseWnd(kDisplayBitmapId, kDisplayBackgroundColour, kDisplayStyle, parent, rect.left, rect.top,
              rect.right, rect.bottom),
      crossover_(crossover),
      analyser_(crossover, grid_, *this) {
  FillFrequencyGrid(grid_, sampleRate);
  graph_ = std::make_unique<KVGraph>(back_buffer(), kDisplayPlotArea);
  for (int t = 0; t < kToggleCount; ++t) {
    toggles_[t] = std::make_unique<ChkWnd>(kDisplayToggleBitmapId, window(), kTogglePlaces[t].x,
                                           kTogglePlaces[t].y);
  }
  toggles_[kToggleBands]->SetCheck(1);
  toggles_[kToggleTotal]->SetCheck(1);
  for (int b = 0; b < kBandCount; ++b) graph_->SetCurveVisible(kSlotBand1 + b, true);
  graph_->SetCurveVisible(kSlotTotal, true);
  readOut_ = std::make_unique<KVText>(kReadOutLeft, kReadOutTop, kReadOutRight, kReadOutBottom,
                                      back_buffer());
  markers_ = std::make_unique<MarkerSet>(back_buffer(), kDisplayPlotArea);
  PlaceMarkers();
  for (int m = 0; m < kMarkerCount; ++m) {
    markers_->SetLabel(m, kMarkerLabels[m]);
    markers_->SetVisibility(m, 0, 1);
  }
  // Must be set before the first RecomputeResponse(), which returns at once while it is false.
  built_ = true;
  RecomputeResponse();
}

// Clearing built_ first makes the input slots ignore messages that arrive during teardown. The
// timer goes while the window handle is still at hand.
DisplayCrossover::~DisplayCrossover() {
  built_ = false;
  if (analyser_.timerRunning() && window()) KillTimer(window(), kAnalyserTimerId);
}

ChannelSettings& DisplayCrossover::CurrentChannel() {
  CrossoverSettings& settings = crossover_.settings();
  return settings.channels[settings.CurrentChannelIndex()];
}

// The lowest bit of the button's frame number is its checked state. A toggle not created yet
// counts as off.
bool DisplayCrossover::ToggleOn(Toggle which) const {
  return toggles_[which] && (toggles_[which]->CurrentFrame() & 1) != 0;
}

void DisplayCrossover::SetDisplaySampleRate(double rate) { FillFrequencyGrid(grid_, rate); }

// Band b owns marker 2b for its low edge and 2b + 1 for its high edge, both at the same height.
// With a master gain of -3 dB, a band gain of 2 dB and a marker level of -6 dB, they stand at -7
// dB. DragMarker() inverts this sum, so the two must change together.
void DisplayCrossover::PlaceMarkers() {
  const ChannelSettings& channel = CurrentChannel();
  for (int b = 0; b < kBandCount; ++b) {
    const BandSettings& band = channel.bands[b];
    const double level = channel.masterGainDb + band.gainDb + band.markerLevelDb;
    markers_->Place(2 * b, band.lowFreq, level);
    markers_->Place(2 * b + 1, band.highFreq, level);
  }
}

// Whether the total is computed depends on the visible flag of its curve, so a caller that
// switches the total must set that flag first. Markers are placed again here too, which makes them
// follow any setting changed before the call.
void DisplayCrossover::RecomputeResponse() {
  if (!built_) return;
  ChannelSettings& channel = CurrentChannel();
  const bool withTotal = graph_->Curve(kSlotTotal).visible != 0;
  computation_.Run(channel, grid_, withTotal, curves_);
  PlaceMarkers();
  const double* x = grid_.frequencyGrid;
  for (int b = 0; b < kBandCount; ++b) {
    // A band that was not computed this time keeps the points it had.
    if (curves_.bandComputed[b]) graph_->SetCurvePoints(kSlotBand1 + b, x, curves_.band[b], curves_.count);
  }
  if (curves_.totalComputed) graph_->SetCurvePoints(kSlotTotal, x, curves_.total, curves_.count);
  RedrawGraph();
}

void DisplayCrossover::UpdateMarkers() {
  if (!built_) return;
  const ChannelSettings& channel = CurrentChannel();
  const int show = ToggleOn(kToggleShow) ? 1 : 0;
  for (int m = 0; m < kMarkerCount; ++m) {
    const MarkerRule rule = RuleForMarker(channel, m);
    // An empty label in the rule leaves the marker's present label in place.
    if (rule.label[0]) markers_->SetLabel(m, rule.label);
    if (rule.used) {
      // The two flags are opposites: 1, 0 with the show toggle on, and 0, 1 with it off, the same
      // pair the constructor sets.
      markers_->SetVisibility(m, show, show ? 0 : 1);
    } else {
      markers_->Hide(m);
    }
  }
}

// A band needs both the toggle and its own active flag, so switching the curves on does not bring
// back inactive bands.
void DisplayCrossover::SetBandCurvesVisible(bool on) {
  const ChannelSettings& channel = CurrentChannel();
  for (int b = 0; b < kBandCount; ++b) {
    graph_->SetCurveVisible(kSlotBand1 + b, on && channel.bands[b].active != 0);
  }
}

void DisplayCrossover::ApplyDisplayToggles(const DisplayToggles& toggles) {
  if (!built_) return;
  // The entries must follow the order of the Toggle enum, because its values index this array and
  // toggles_ alike.
  const int states[kToggleCount] = {toggles.fft ? 1 : 0, toggles.fill ? 1 : 0,
                                    toggles.bandCurves ? 1 : 0, toggles.totalCurve ? 1 : 0,
                                    toggles.show ? 1 : 0};
  for (int t = 0; t < kToggleCount; ++t) toggles_[t]->SetCheck(states[t]);
  analyser_.ApplyToggles(states[kToggleSpectrum], states[kToggleFill]);
  SetBandCurvesVisible(states[kToggleBands] != 0);
  graph_->SetCurveVisible(kSlotTotal, states[kToggleTotal] != 0);
  UpdateMarkers();
  RedrawGraph();
}

DisplayToggles DisplayCrossover::CurrentToggles() const {
  DisplayToggles toggles;
  toggles.fft = ToggleOn(kToggleSpectrum) ? 1 : 0;
  toggles.fill = ToggleOn(kToggleFill) ? 1 : 0;
  toggles.bandCurves = ToggleOn(kToggleBands) ? 1 : 0;
  toggles.totalCurve = ToggleOn(kToggleTotal) ? 1 : 0;
  toggles.show = ToggleOn(kToggleShow) ? 1 : 0;
  return toggles;
}

// A null area invalidates the whole client area. FALSE skips erasing the background, and
// UpdateWindow paints at once instead of waiting for the message queue.
void DisplayCrossover::Repaint(const RECT* area) {
  if (!window()) return;
  InvalidateRect(window(), area, FALSE);
  UpdateWindow(window());
}

void DisplayCrossover::RedrawGraph() {
  if (!built_) return;
  graph_->Draw(0);
  if (MarkersActive()) {
    // The background has to be saved after the graph is drawn and before the markers are, or old
    // markers would become part of it. RepaintMarkers() relies on this copy to move markers
    // without drawing the curves again.
    markers_->SaveBackground();
    markers_->Draw();
  }
  // Only the graph's frame changed.
  const RECT frame = graph_->Bounds();
  Repaint(&frame);
}

// Cheaper than RedrawGraph() for hover and level changes: the curves stay as last drawn and just
// the plot area is repainted.
void DisplayCrossover::RepaintMarkers() {
  if (!MarkersActive()) return;
  markers_->Draw();
  const PlotArea& plot = markers_->plot();
  const RECT area{plot.left, plot.top, plot.right, plot.bottom};
  Repaint(&area);
}

void DisplayCrossover::MoveMarkerLevels() {
  if (!built_) return;
  PlaceMarkers();
  RepaintMarkers();
}

// Does nothing for a channel that is not on display. Band 1, for example, covers markers 2 and 3,
// and each is hidden only if the kind has no use for it.
void DisplayCrossover::HideMarkersByKind(int channel, int band, int kind) {
  if (!built_ || channel != crossover_.settings().CurrentChannelIndex()) return;
  if (band < 0 || band >= kBandCount) return;
  for (int m = 2 * band; m <= 2 * band + 1; ++m) {
    if (!KindUsesMarker(kind, m)) markers_->Hide(m);
  }
}

// Changes visibility but asks for no redraw itself; the caller has to follow with one, such as
// RedrawGraph().
void DisplayCrossover::ShowBandActive(int band, int on) {
  if (!built_ || band < 0 || band >= kBandCount) return;
  graph_->SetCurveVisible(kSlotBand1 + band, ToggleOn(kToggleBands) && on != 0);
  analyser_.UpdateCurveVisibility();
  UpdateMarkers();
}

// Takes the channel from the settings, so the current channel must already be switched there. It
// requests no redraw of its own.
void DisplayCrossover::ShowChannel() {
  if (!built_) return;
  SetBandCurvesVisible(ToggleOn(kToggleBands));
  analyser_.UpdateCurveVisibility();
  UpdateMarkers();
}

// The analyser numbers its curves by band from 0, and kSlotFft1 shifts them to their graph slots.
// Calls before the graph exists, or with a band out of range, are dropped.
void DisplayCrossover::SetSpectrumCurvePoints(int band, const double* x, const double* y, int count) {
  if (graph_ && band >= 0 && band < kBandCount) graph_->SetCurvePoints(kSlotFft1 + band, x, y, count);
}

void DisplayCrossover::SetSpectrumCurveVisible(int band, bool visible) {
  if (graph_ && band >= 0 && band < kBandCount) graph_->SetCurveVisible(kSlotFft1 + band, visible);
}

void DisplayCrossover::SetSpectrumCurveMode(int band, int mode) {
  if (graph_ && band >= 0 && band < kBandCount) graph_->SetCurveMode(kSlotFft1 + band, mode);
}

void DisplayCrossover::ShowFillToggle(int on) {
  if (toggles_[kToggleFill]) toggles_[kToggleFill]->SetCheck(on ? 1 : 0);
}

void DisplayCrossover::SetAnalyserTimer() {
  // With a null callback the ticks arrive as timer messages for this window. Setting the same id
  // again restarts the timer and does not add a second one.
  if (window()) SetTimer(window(), kAnalyserTimerId, kAnalyserPeriodMs, nullptr);
}

void DisplayCrossover::KillAnalyserTimer() {
  if (window()) KillTimer(window(), kAnalyserTimerId);
}

}  // namespace trivo
