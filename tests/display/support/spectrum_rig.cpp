/*
 * Supplies the spectrum tests with known inputs and a place to catch the output. WriteBinSine and
 * WriteImpulse fill a band's capture, the analyser reads the crossover through a grid from
 * GridForRate, and the recorder keeps the curve points it is handed. GraphLevel gives the level to
 * expect for a dB value.
 */
#include "spectrum_rig.h"

#include <cmath>
#include <vector>

namespace trivo::spectrum_test {

void SpectrumViewRecorder::SetSpectrumCurvePoints(int band, const double* xs, const double* ys,
                                                  int count) {
  // Copies the points, so they stay readable after the caller's arrays are gone.
  x[band].assign(xs, xs + count);
  y[band].assign(ys, ys + count);
  ++pointUpdates[band];
}

FrequencyGrid GridForRate(double rate) {
  FrequencyGrid grid;
  const double top = std::log10(20000.0);
  grid.firstIndex = 0;
  grid.lastIndex = 139;
  bool above = false;
  for (int i = 0; i < kGridPointCount; ++i) {
    const double logHz = 1.0 + i * (top - 1.0) / 139.0;
    grid.frequencyGrid[i] = logHz;
    grid.gridBins[i] = std::pow(10.0, logHz) * 8192.0 / rate;
    // At 48000 Hz no point exceeds 24000 Hz and lastIndex stays 139; at 8000 Hz the curve stops at
    // the last point not above 4000 Hz.
    if (!above && std::pow(10.0, logHz) > rate / 2) {
      above = true;
      grid.lastIndex = i > 0 ? i - 1 : 0;
    }
  }
  return grid;
}

// The floor must be negative, as it is the divisor: with a floor of -120, -60 dB lands at 0.
double GraphLevel(double db, double floorDb) { return -38.0 + 76.0 * (db - floorDb) / -floorDb; }

void WriteBinSine(SpectrumCapture& capture, int bin, double amplitude, double phase) {
  const double pi = std::acos(-1.0);
  std::vector<double> history(kSpectrumHistoryLength);
  for (int n = 0; n < kSpectrumHistoryLength; ++n) {
    // A whole bin number gives whole cycles over 8192 samples.
    history[static_cast<std::size_t>(n)] =
        amplitude * std::cos(2.0 * pi * bin * n / 8192.0 + phase);
  }
  capture.Append(history.data(), 1.0, kSpectrumHistoryLength);
}

void WriteImpulse(SpectrumCapture& capture, int index, double value) {
  std::vector<double> history(kSpectrumHistoryLength, 0.0);
  history[static_cast<std::size_t>(index)] = value;
  capture.Append(history.data(), 1.0, kSpectrumHistoryLength);
}

AnalyserRig::AnalyserRig(int sampleRate)
    : crossover(std::make_unique<Crossover>(host, sampleRate, 1.0)), grid(GridForRate(sampleRate)) {
  analyser = std::make_unique<SpectrumAnalyser>(*crossover, grid, view);
}

}  // namespace trivo::spectrum_test
