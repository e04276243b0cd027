// The spectrum analyser of the display: every tick of the display's timer it
// transforms the current channel's four band histories (SpectrumCapture)
// with an 8192-point real FFT, smooths the magnitudes over 1/12 octave,
// converts them to dB, averages them over ticks and maps them onto the
// graph's level axis, whose bottom is the user's floor fftFloorDb. The
// results become the points of the curves "FFT1".."FFT4".
//
// The analyser owns no window: the display implements SpectrumView (curve
// points, visibility and mode, the fill button, redraw and timer id 1), so
// the analysis can run on synthetic histories.
//
// Thread: the user-interface thread that owns the display, the one reader of
// the band histories. Each analysis takes the newest history Process has
// published (SpectrumCapture::LatestHistory), whole and ending at a block
// boundary, while Process goes on writing others.
#pragma once

#include <cstdint>
#include <vector>

#include "display/frequency_grid.h"

namespace trivo {

class Crossover;
struct FftSpecReal;

constexpr int kSpectrumPoints = 8192;  // transform length, one history
constexpr int kSpectrumBins = 4096;    // bins 0..4095 are analysed
constexpr int kAnalyserTimerId = 1;
constexpr int kAnalyserPeriodMs = 120;

// Draw modes of a spectrum curve: the line, or the line and the area under it
// filled down to the graph's bottom.
constexpr int kSpectrumModeLine = 1;
constexpr int kSpectrumModeFilled = 5;

// Pen and fill colours (ARGB) of "FFT1".."FFT4".
constexpr std::uint32_t kSpectrumCurvePen[4] = {0xFFE16F6F, 0xFFE1BC6F, 0xFFBAE16F, 0xFF6FE172};
constexpr std::uint32_t kSpectrumCurveFill[4] = {0x46F8B2B1, 0x46F8E1B1, 0x46E0F8B1, 0x46B1F8B4};

// What the analyser needs of the display window. Band 0..3 is curve
// "FFT1".."FFT4" of the graph.
class SpectrumView {
 public:
  virtual ~SpectrumView() = default;
  // New points of the band's curve: x = log10 Hz, y = graph level (-38 at
  // the bottom, +38 at the top). count is 0..140.
  virtual void SetSpectrumCurvePoints(int band, const double* x, const double* y, int count) = 0;
  virtual void SetSpectrumCurveVisible(int band, bool visible) = 0;
  // kSpectrumModeLine or kSpectrumModeFilled (closing points on the bottom).
  virtual void SetSpectrumCurveMode(int band, int mode) = 0;
  // The fill button is put back to `on` without a click.
  virtual void ShowFillToggle(int on) = 0;
  // The graph drawn, the markers drawn when the band-curve or total-curve
  // toggle is on, the window invalidated and updated.
  virtual void RedrawSpectrumGraph() = 0;
  // Timer kAnalyserTimerId of the display window set to kAnalyserPeriodMs,
  // or killed.
  virtual void SetAnalyserTimer() = 0;
  virtual void KillAnalyserTimer() = 0;
};

class SpectrumAnalyser {
 public:
  // Creates the FFT spec (order 13, unscaled forward transform) and its work
  // buffer and fills the four averages with fftFloorDb - 1. The crossover,
  // grid and view are not owned and must outlive the analyser.
  SpectrumAnalyser(const Crossover& crossover, const FrequencyGrid& grid, SpectrumView& view);
  ~SpectrumAnalyser();
  SpectrumAnalyser(const SpectrumAnalyser&) = delete;
  SpectrumAnalyser& operator=(const SpectrumAnalyser&) = delete;

  // One analysis of the current channel's four bands and an update of the
  // four curves, then a redraw. average 1 (timer ticks) blends 35 % of the
  // new spectrum into each band's running average and shows the average;
  // average 0 (refresh without new audio) shows the new spectrum and leaves
  // the averages alone.
  void AnalyseSpectrum(int average);

  // Moving average of the bins 0..4095 of src into dst: bin k is the mean of
  // the bins k - w .. k + w (clipped to 0..4095), w = floor(k (upper - lower))
  // and k + w at most 4096. One running sum slides over the spectrum (O(n)),
  // summed afresh where its rounding could reach 5e-13 of it, so that every
  // mean of non-negative bins is the window's own within 1e-12 relative.
  static void SmoothSpectrum(const double* src, double* dst, double lower, double upper);

  // Timer kAnalyserTimerId: killed, one averaged analysis unless paused, set
  // again, so the period is 120 ms plus the analysis.
  void OnTimer();
  // Spectrum (FFT) button clicked: the curves shown for active bands; on
  // starts the timer while the effect runs, off stops it and switches fill
  // off; then a redraw.
  void OnSpectrumToggle(int on);
  // Fill button clicked: only while the spectrum is on (else the button goes
  // back off); sets the curves' draw mode.
  void OnFillToggle(int on);
  // Both buttons' states from stored state or a setup file, as the clicks
  // would set the curves, without touching the timer and without a redraw.
  void ApplyToggles(int spectrum, int fill);
  // Each curve visible when the spectrum is on and its band of the current
  // channel is active (after a band or channel change).
  void UpdateCurveVisibility();

  // Effect start: the timer set when the spectrum is on and it is not yet
  // running; the averages back to fftFloorDb - 1.
  void OnEffectStart();
  // Effect stop: a running timer killed.
  void OnEffectStop();
  // The four averages filled with fftFloorDb - 1.
  void ResetAverages();

  // Set while the editor is minimized or hidden: ticks do no analysis.
  void SetAnalysisPaused(int paused) { analysisPaused_ = paused ? 1 : 0; }
  int analysisPaused() const { return analysisPaused_; }
  int timerRunning() const { return timerRunning_; }
  int spectrumOn() const { return spectrumOn_; }
  int fillOn() const { return fillOn_; }

  // Band 0..3's running average in dB (values 0..4095 in use).
  const double* spectrumAverage(int band) const { return averages_[band].data(); }
  // The values at bins 0..4095 from which the band's curve was last
  // interpolated: graph levels (-38 bottom, +38 top), or for a band that is
  // off the floor in dB as it is.
  const double* shownLevels(int band) const { return shown_[band].data(); }
  // The last points given to the band's curve.
  int curvePointCount(int band) const { return curveCount_[band]; }
  const double* curveX(int band) const { return curveX_[band]; }
  const double* curveY(int band) const { return curveY_[band]; }

  // The FFT of order 13 and its work buffer, shared with the response
  // computation on the same thread (null when the FftSpecReal could not be made).
  const FftSpecReal* fftSpec() const { return fftSpec_; }
  std::uint8_t* fftWorkBuffer() { return workBuffer_.empty() ? nullptr : workBuffer_.data(); }

 private:
  void AnalyseBand(int band, int average);
  // The band's smoothed spectrum in dB (averaged when asked) into levels.
  void MeasureLevels(const double* history, int band, int average, double* levels);
  void SetBandCurve(int band, const double* levels);
  void SetCurveModes(int mode);

  const Crossover& crossover_;
  const FrequencyGrid& grid_;
  SpectrumView& view_;
  FftSpecReal* fftSpec_ = nullptr;
  std::vector<std::uint8_t> workBuffer_;
  double smoothingLower_;
  double smoothingUpper_;
  std::vector<double> averages_[4];
  std::vector<double> shown_[4];
  std::vector<double> magnitudes_;  // the transform's packed output
  std::vector<double> spectrum_;    // its magnitudes, bins 0..4095
  std::vector<double> smoothed_;
  double curveX_[4][kGridPointCount] = {};
  double curveY_[4][kGridPointCount] = {};
  int curveCount_[4] = {};
  int timerRunning_ = 0;
  int analysisPaused_ = 0;
  int spectrumOn_ = 0;
  int fillOn_ = 0;
};

}  // namespace trivo
