#include "display/response_computation.h"

#include <algorithm>
#include <cmath>

#include "display/grid_sample_rate.h"
#include "engine/denormal_guard.h"
#include "engine/primitives/fft.h"
#include "engine/primitives/iir.h"
#include "engine/primitives/vector.h"

namespace trivo {
namespace {

constexpr int kLength = kResponseFftLength;
constexpr int kBins = kLength / 2;  // bins 0..4095 are read
constexpr int kSectionOrder = 4;    // every band state is an order-4 section
constexpr double kMagnitudeGuard = 1e-18;

// Runs `signal` through one section from silence, leaving the section's
// memory as it was.
void FilterFromSilence(IirState* state, double* signal) {
  double saved[kSectionOrder] = {};
  IirGetDelayLine(state, saved);
  IirSetDelayLine(state, nullptr);
  IirFilterInPlace(signal, kLength, state);
  IirSetDelayLine(state, saved);
}

// Shifts right by `delay` samples with zeros in front; a delay of the whole
// length or more leaves zeros only.
void DelayInPlace(double* signal, int delay) {
  if (delay <= 0) return;
  if (delay >= kLength) {
    std::fill(signal, signal + kLength, 0.0);
    return;
  }
  std::copy_backward(signal, signal + kLength - delay, signal + kLength);
  std::fill(signal, signal + delay, 0.0);
}

}  // namespace

ResponseComputation::ResponseComputation(const FftSpecReal* spec, std::uint8_t* work)
    : spec_(spec), work_(work), totalImpulse_(kLength, 0.0), bandImpulse_(kLength, 0.0) {}

void ResponseComputation::BandImpulseResponse(BandSettings& band, double masterGainLinear,
                                              double* out) {
  std::fill(out, out + kLength, 0.0);
  out[0] = 1.0;
  const BandFilterDesign& design = band.design;
  const int sections = std::clamp<int>(design.sectionCount, 0, kMaxSections);
  for (int k = 0; k < sections; ++k) {
    if (design.currentStates[k]) FilterFromSilence(design.currentStates[k], out);
  }
  double scale = masterGainLinear * band.gainLinear;
  if (band.invertPhase) scale = -scale;
  VecMulConstInPlace(scale, out, kLength);
  DelayInPlace(out, band.delaySamples);
}

void ResponseComputation::MagnitudesInPlace(double* signal) const {
  FftForwardRealInPlace(signal, spec_, work_);
  // Packed as X0, Re1, Im1, .., Re4095, Im4095, X4096: bin k's pair lies at
  // or after index k, so the magnitudes can overwrite the front in order.
  signal[0] = 20.0 * std::log10(std::fabs(signal[0]) + kMagnitudeGuard);
  for (int k = 1; k < kBins; ++k) {
    const double re = signal[2 * k - 1];
    const double im = signal[2 * k];
    signal[k] = 20.0 * std::log10(std::sqrt(re * re + im * im) + kMagnitudeGuard);
  }
}

void ResponseComputation::ReadAtGrid(const double* magnitudes, const FrequencyGrid& grid,
                                     double* values) const {
  for (int i = grid.firstIndex; i < grid.lastIndex; ++i) {
    values[i - grid.firstIndex] = GridValueAt(grid, magnitudes, i);
  }
}

void ResponseComputation::Run(ChannelSettings& channel, HostPort& host, const FrequencyGrid& grid,
                              bool withTotal, ResponseCurves& out) {
  out.count = GridCurvePointCount(grid);
  out.totalComputed = false;
  CriticalChange bracket(host);
  // Impulse tails decay into the denormal range within the 8192 samples,
  // where every filter step would be many times slower; they are far below
  // the 1e-18 guard of the magnitudes, so flushing them changes no curve.
  DenormalGuard flushTails;
  double* total = totalImpulse_.data();
  double* impulse = bandImpulse_.data();
  std::fill(total, total + kLength, 0.0);
  for (int b = 0; b < kBandCount; ++b) {
    BandSettings& band = channel.bands[b];
    out.bandComputed[b] = band.active != 0;
    if (!band.active) continue;
    BandImpulseResponse(band, channel.masterGainLinear, impulse);
    VecAddInPlace(impulse, total, kLength);
    MagnitudesInPlace(impulse);
    ReadAtGrid(impulse, grid, out.band[b]);
  }
  if (withTotal) {
    MagnitudesInPlace(total);
    ReadAtGrid(total, grid, out.total);
    out.totalComputed = true;
  }
}

}  // namespace trivo
