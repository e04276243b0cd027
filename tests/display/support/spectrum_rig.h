// Rig for the spectrum analyser's tests: a crossover with a silent host, a
// frequency grid filled from its closed form, a view that records what the
// analyser asks of the display, and synthetic band histories.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/frequency_grid.h"
#include "display/spectrum_analyser.h"
#include "engine/crossover.h"
#include "engine/host_port.h"

namespace trivo::spectrum_test {

class SilentHost : public HostPort {
 public:
  void ParameterChanged(std::int32_t) override {}
  void BeginCriticalChange() override {}
  void EndCriticalChange() override {}
  void SlopeListChanged(std::int32_t) override {}
};

// Timer, fill-button and redraw requests as words in order ("set", "kill",
// "redraw", "fill-button 0"); curve points, visibility and modes as state.
class SpectrumViewRecorder : public SpectrumView {
 public:
  void SetSpectrumCurvePoints(int band, const double* x, const double* y, int count) override;
  void SetSpectrumCurveVisible(int band, bool visible) override { this->visible[band] = visible; }
  void SetSpectrumCurveMode(int band, int mode) override { this->mode[band] = mode; }
  void ShowFillToggle(int on) override { events.push_back("fill-button " + std::to_string(on)); }
  void RedrawSpectrumGraph() override { events.push_back("redraw"); }
  void SetAnalyserTimer() override { events.push_back("set"); }
  void KillAnalyserTimer() override { events.push_back("kill"); }

  std::vector<std::string> events;
  std::vector<double> x[4];
  std::vector<double> y[4];
  int pointUpdates[4] = {0, 0, 0, 0};
  bool visible[4] = {false, false, false, false};  // the graph starts them hidden
  int mode[4] = {1, 1, 1, 1};                      // and as lines
};

// log10 f_i = 1 + i (log10 20000 - 1) / 139 with bins f_i 8192 / rate; the
// curves end before the first grid point above rate / 2.
FrequencyGrid GridForRate(double rate);

// The graph level of a dB value over the floor: floor at -38, 0 dB at +38.
double GraphLevel(double db, double floorDb);

// amplitude cos(2 pi bin n / 8192 + phase), n = 0..8191, published as the
// capture's whole history.
void WriteBinSine(SpectrumCapture& capture, int bin, double amplitude, double phase);

// A history of zeros but `value` at `index`, published as the capture's.
void WriteImpulse(SpectrumCapture& capture, int index, double value);

// A crossover (on the heap: its records are large), a grid for its rate and
// an analyser on the recorder.
struct AnalyserRig {
  explicit AnalyserRig(int sampleRate = 48000);
  SpectrumCapture& Capture(int channel, int band) {
    return crossover->settings().channels[channel].bands[band].capture;
  }

  SilentHost host;
  std::unique_ptr<Crossover> crossover;
  FrequencyGrid grid;
  SpectrumViewRecorder view;
  std::unique_ptr<SpectrumAnalyser> analyser;
};

}  // namespace trivo::spectrum_test
