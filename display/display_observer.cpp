/*
 * Each override calls the display directly on the caller's thread; ShowChannel() drops its
 * argument because the display reads the current channel from the settings.
 */
#include "display/display_observer.h"

#include "display/display_crossover.h"

namespace trivo {

void DisplayObserver::ShowChannel(int /*channel*/) { display_.ShowChannel(); }

void DisplayObserver::ShowBandActive(int band, int on) { display_.ShowBandActive(band, on); }

void DisplayObserver::MoveMarkerLevels() { display_.MoveMarkerLevels(); }

void DisplayObserver::HideMarkersByKind(int channel, int band, int kind) {
  display_.HideMarkersByKind(channel, band, kind);
}

void DisplayObserver::RefreshResponse() { display_.RecomputeResponse(); }

void DisplayObserver::RedrawGraph() {
  // Labels and visibility must be up to date before the redraw paints them.
  display_.UpdateMarkers();
  display_.RedrawGraph();
}

void DisplayObserver::RedrawSpectrum() { display_.analyser().AnalyseSpectrum(0); }

}  // namespace trivo
