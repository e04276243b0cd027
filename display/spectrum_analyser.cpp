#include "display/spectrum_analyser.h"

#include <cmath>

#include "display/level_logarithm.h"
#include "engine/crossover.h"
#include "engine/primitives/fft.h"
#include "engine/primitives/status.h"
#include "engine/primitives/vector.h"

namespace trivo {

namespace {

constexpr int kFftOrder = 13;
constexpr int kFftUnscaled = 2;
// Magnitudes are divided by half the transform length, so that a full-scale
// sine centred on a bin reads 1.0 there.
constexpr double kMagnitudeScale = 1.0 / 4096.0;
// Keeps the logarithm finite for silent bins (about -360 dB).
constexpr double kMagnitudeGuard = 1e-18;
constexpr double kDbPerNeper = 8.685889638065;  // 20 / ln 10
constexpr double kNewSpectrumWeight = 0.35;
constexpr double kAverageWeight = 0.65;
// The graph's level axis runs from -38 dB (bottom) to +38 dB (top).
constexpr double kGraphBottom = -38.0;
constexpr double kGraphSpan = 76.0;

}  // namespace

SpectrumAnalyser::SpectrumAnalyser(const Crossover& crossover, const FrequencyGrid& grid,
                                   SpectrumView& view)
    : crossover_(crossover),
      grid_(grid),
      view_(view),
      smoothingLower_(std::pow(2.0, -1.0 / 24.0)),
      smoothingUpper_(std::pow(2.0, 1.0 / 24.0)),
      magnitudes_(kSpectrumPoints, 0.0),
      spectrum_(kSpectrumBins, 0.0),
      smoothed_(kSpectrumPoints, 0.0) {
  if (FftInitReal(&fftSpec_, kFftOrder, kFftUnscaled, 0) != kStatusOk) fftSpec_ = nullptr;
  int bufferBytes = 0;
  if (fftSpec_ != nullptr && FftGetBufferSize(fftSpec_, &bufferBytes) == kStatusOk &&
      bufferBytes > 0) {
    workBuffer_.assign(static_cast<std::size_t>(bufferBytes), 0);
  }
  for (int band = 0; band < kBandCount; ++band) {
    averages_[band].assign(kSpectrumPoints, 0.0);
    // One value past the analysed bins, so interpolating at the last bin
    // reads a defined neighbour.
    shown_[band].assign(kSpectrumBins + 1, 0.0);
  }
  ResetAverages();
}

SpectrumAnalyser::~SpectrumAnalyser() {
  if (fftSpec_ != nullptr) FftFree(fftSpec_);
}

void SpectrumAnalyser::ResetAverages() {
  const double start = crossover_.settings().fftFloorDb - 1.0;
  for (auto& average : averages_) VecSet(start, average.data(), kSpectrumPoints);
}

namespace {

constexpr double kUnitRoundoff = 1.1102230246251565e-16;  // 2^-53

// A running sum is trusted while its error bound stays within this part of
// it; with the summation's own error that keeps every mean within 1e-12.
constexpr double kRunningSumTolerance = 5e-13;

// The smoothing window of bin k: bins lo..hi (count = hi - lo + 1).
struct SmoothingWindow {
  int lo;
  int hi;
};

SmoothingWindow WindowOf(int k, double widthPerBin) {
  // k x width is not negative: truncation is the floor.
  const double width = k * widthPerBin;
  int w = width < kSpectrumBins ? static_cast<int>(width) : kSpectrumBins;
  if (k + w > kSpectrumBins) w = kSpectrumBins - k;
  return SmoothingWindow{k - w > 0 ? k - w : 0, k + w < kSpectrumBins - 1 ? k + w : kSpectrumBins - 1};
}

// One running sum over src[lo..hi]. Each addition may round by 2^-53 of its
// result; those bounds add up in `bound`. When loud bins have left and the
// bound is no longer small against the quieter sum that stays, the window is
// summed afresh.
struct RunningSum {
  double sum = 0.0;
  double bound = 0.0;
  int lo = 0;
  int hi = -1;  // empty at first

  // Moves the window to `to` (both ends only move up) and returns its sum.
  // The window must not be empty.
  double SlideTo(const double* src, SmoothingWindow to) {
    while (hi < to.hi) {
      sum += src[++hi];
      bound += kUnitRoundoff * std::fabs(sum);
    }
    while (lo < to.lo) {
      sum -= src[lo++];
      bound += kUnitRoundoff * std::fabs(sum);
    }
    return Checked(src);
  }

  // Both ends one bin up: the same additions as SlideTo, in the same order.
  double StepByOne(const double* src) {
    sum += src[++hi];
    bound += kUnitRoundoff * std::fabs(sum);
    sum -= src[lo++];
    bound += kUnitRoundoff * std::fabs(sum);
    return Checked(src);
  }

 private:
  double Checked(const double* src) {
    if (!(bound <= kRunningSumTolerance * std::fabs(sum))) {
      const int count = hi - lo + 1;
      double fresh = 0.0;
      VecSum(src + lo, count, &fresh);
      sum = fresh;
      // Any order of summing count non-negative values rounds by at most
      // (count - 1) 2^-53 of their sum.
      bound = (count - 1) * kUnitRoundoff * std::fabs(sum);
    }
    return sum;
  }
};

}  // namespace

void SpectrumAnalyser::SmoothSpectrum(const double* src, double* dst, double lower, double upper) {
  const double widthPerBin = upper - lower;
  // Both ends of the window only move up with k: bins enter at the top and
  // leave at the bottom of one running sum (O(n) in all). Mostly both ends
  // move by one bin: that step is taken without the general loops, whose
  // changing trip counts the processor cannot foresee. The sums are divided
  // by their counts afterwards, in one pass the compiler runs in vector lanes.
  SmoothingWindow windows[kSpectrumBins];
  for (int k = 0; k < kSpectrumBins; ++k) windows[k] = WindowOf(k, widthPerBin);
  RunningSum running;
  for (int k = 0; k < kSpectrumBins; ++k) {
    const SmoothingWindow window = windows[k];
    if (window.hi < window.lo) {
      dst[k] = 0.0;
      continue;
    }
    if (window.lo == running.lo + 1 && window.hi == running.hi + 1 && running.hi >= running.lo) {
      dst[k] = running.StepByOne(src);
    } else {
      dst[k] = running.SlideTo(src, window);
    }
  }
  for (int k = 0; k < kSpectrumBins; ++k) {
    const int count = windows[k].hi - windows[k].lo + 1;
    dst[k] /= count > 0 ? count : 1;
  }
}

void SpectrumAnalyser::AnalyseSpectrum(int average) {
  for (int band = 0; band < kBandCount; ++band) AnalyseBand(band, average);
  view_.RedrawSpectrumGraph();
}

void SpectrumAnalyser::AnalyseBand(int band, int average) {
  const CrossoverSettings& settings = crossover_.settings();
  const BandSettings& source = settings.channels[settings.CurrentChannelIndex()].bands[band];
  const double floorDb = settings.fftFloorDb;
  double* levels = shown_[band].data();

  if (!source.active) {
    // The floor itself, not mapped: below the graph for floors under -38 dB;
    // the curve is hidden anyway while its band is off.
    VecSet(floorDb, levels, kSpectrumBins);
  } else {
    MeasureLevels(source.capture.LatestHistory(), band, average, levels);
    // The floor onto the graph's bottom, 0 dB onto its top.
    const double scale = kGraphSpan / -floorDb;
    for (int k = 0; k < kSpectrumBins; ++k) levels[k] = (levels[k] - floorDb) * scale + kGraphBottom;
  }
  SetBandCurve(band, levels);
}

void SpectrumAnalyser::MeasureLevels(const double* history, int band, int average, double* levels) {
  // The newest history Process published holds still until the next take;
  // the transform reads it and writes its own buffer.
  double* packed = magnitudes_.data();
  if (fftSpec_ == nullptr) {
    VecSet(0.0, packed, kSpectrumPoints);
  } else {
    FftForwardReal(history, packed, fftSpec_, fftWorkBuffer());
  }
  // Packed R0, Re1, Im1, ..: bin k's pair sits at 2k-1, 2k. The magnitudes
  // go to their own array, so the loop runs in vector lanes.
  double* spectrum = spectrum_.data();
  spectrum[0] = std::fabs(packed[0]) * kMagnitudeScale + kMagnitudeGuard;
  for (int k = 1; k < kSpectrumBins; ++k) {
    const double re = packed[2 * k - 1];
    const double im = packed[2 * k];
    spectrum[k] = std::sqrt(re * re + im * im) * kMagnitudeScale + kMagnitudeGuard;
  }
  double* smoothed = smoothed_.data();
  SmoothSpectrum(spectrum, smoothed, smoothingLower_, smoothingUpper_);
  LnLevelsInPlace(smoothed, kSpectrumBins);

  // dB, blended into the running average when asked, in one pass.
  if (average) {
    double* runningAverage = averages_[band].data();
    for (int k = 0; k < kSpectrumBins; ++k) {
      const double db = smoothed[k] * kDbPerNeper;
      runningAverage[k] = runningAverage[k] * kAverageWeight + db * kNewSpectrumWeight;
      levels[k] = runningAverage[k];
    }
  } else {
    for (int k = 0; k < kSpectrumBins; ++k) levels[k] = smoothed[k] * kDbPerNeper;
  }
}

void SpectrumAnalyser::SetBandCurve(int band, const double* levels) {
  int count = 0;
  for (int i = grid_.firstIndex; i < grid_.lastIndex && i < kGridPointCount; ++i) {
    const double p = grid_.gridBins[i];
    if (!(p >= 0.0 && p <= kSpectrumBins - 1)) break;  // beyond the analysed bins
    const int j = static_cast<int>(p);
    curveX_[band][count] = grid_.frequencyGrid[i];
    curveY_[band][count] = levels[j] + (levels[j + 1] - levels[j]) * (p - j);
    ++count;
  }
  curveCount_[band] = count;
  view_.SetSpectrumCurvePoints(band, curveX_[band], curveY_[band], count);
}

void SpectrumAnalyser::OnTimer() {
  view_.KillAnalyserTimer();
  if (!analysisPaused_) AnalyseSpectrum(1);
  // A tick that arrives after the timer was stopped must not restart it.
  if (timerRunning_) view_.SetAnalyserTimer();
}

void SpectrumAnalyser::UpdateCurveVisibility() {
  const CrossoverSettings& settings = crossover_.settings();
  const ChannelSettings& channel = settings.channels[settings.CurrentChannelIndex()];
  for (int band = 0; band < kBandCount; ++band) {
    view_.SetSpectrumCurveVisible(band, spectrumOn_ && channel.bands[band].active);
  }
}

void SpectrumAnalyser::SetCurveModes(int mode) {
  for (int band = 0; band < kBandCount; ++band) view_.SetSpectrumCurveMode(band, mode);
}

void SpectrumAnalyser::OnSpectrumToggle(int on) {
  spectrumOn_ = on ? 1 : 0;
  UpdateCurveVisibility();
  if (spectrumOn_) {
    if (crossover_.running()) {
      view_.SetAnalyserTimer();
      timerRunning_ = 1;
    }
  } else {
    if (timerRunning_) {
      view_.KillAnalyserTimer();
      timerRunning_ = 0;
    }
    if (fillOn_) {
      fillOn_ = 0;
      view_.ShowFillToggle(0);
      SetCurveModes(kSpectrumModeLine);
    }
  }
  view_.RedrawSpectrumGraph();
}

void SpectrumAnalyser::OnFillToggle(int on) {
  if (!spectrumOn_) {
    fillOn_ = 0;
    view_.ShowFillToggle(0);
    return;
  }
  fillOn_ = on ? 1 : 0;
  SetCurveModes(fillOn_ ? kSpectrumModeFilled : kSpectrumModeLine);
}

void SpectrumAnalyser::ApplyToggles(int spectrum, int fill) {
  spectrumOn_ = spectrum ? 1 : 0;
  fillOn_ = fill ? 1 : 0;
  UpdateCurveVisibility();
  SetCurveModes(fillOn_ ? kSpectrumModeFilled : kSpectrumModeLine);
}

void SpectrumAnalyser::OnEffectStart() {
  if (spectrumOn_ && !timerRunning_) {
    view_.SetAnalyserTimer();
    timerRunning_ = 1;
  }
  ResetAverages();
}

void SpectrumAnalyser::OnEffectStop() {
  if (timerRunning_) {
    view_.KillAnalyserTimer();
    timerRunning_ = 0;
  }
}

}  // namespace trivo
