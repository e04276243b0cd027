// Changes while the bands sound, as a host's automation makes them: nothing
// that neither the old nor the new settings would give may reach a pin.
// Each test prints its figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "support/crossover_recorders.h"
#include "tools/figures/signal_measures.h"

namespace trivo::crossover_test {
namespace {

constexpr int kRate = 48000;

// Feeds a mono signal to both inputs in host blocks of `block` samples and
// collects the left channel's four band outputs.
class Player {
 public:
  Player(Crossover& c, int block) : c_(c), block_(block) {}

  void Play(const std::vector<double>& x, std::size_t from, std::size_t to) {
    for (std::size_t at = from; at < to; at += static_cast<std::size_t>(block_)) {
      const int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(block_), to - at));
      std::vector<double> out[8];
      SampleBlock inputs[2], outputs[8];
      for (int ch = 0; ch < 2; ++ch) inputs[ch] = {const_cast<double*>(x.data() + at), kSampleFloat64, n};
      for (int p = 0; p < 8; ++p) {
        out[p].assign(static_cast<std::size_t>(n), 0.0);
        outputs[p] = {out[p].data(), kSampleFloat64, n};
      }
      c_.Process(inputs, outputs);
      for (int b = 0; b < 4; ++b) bands[b].insert(bands[b].end(), out[b].begin(), out[b].end());
    }
  }

  std::vector<double> bands[4];

 private:
  Crossover& c_;
  int block_;
};

std::vector<double> Sine(double hz, double amplitude, int length) {
  std::vector<double> x(static_cast<std::size_t>(length));
  for (int n = 0; n < length; ++n) x[static_cast<std::size_t>(n)] = amplitude * std::sin(2 * M_PI * hz * n / kRate);
  return x;
}

double RmsDb(const std::vector<double>& x, std::size_t from, std::size_t to) {
  double energy = 0;
  for (std::size_t n = from; n < to; ++n) energy += x[n] * x[n];
  return 10 * std::log10(energy / static_cast<double>(to - from));
}

void SetDouble(Crossover& c, int index, double value) { c.SetParameter(index, &value); }
void SetInt(Crossover& c, int index, int value) { c.SetParameter(index, &value); }

// Host blocks shorter than the length given at Start: moving band 4 from
// 15000 to 15100 Hz leaves the band sum of a 1 kHz tone as it was.
TEST(ChangeSafety, ShortHostBlocksFadeWithoutADip) {
  const std::vector<double> x = Sine(1000, 0.5, kRate / 2);
  const std::size_t change = 20 * 1024;
  for (int block : {64, 256, 1024}) {
    SCOPED_TRACE(block);
    std::vector<double> sums[2];
    for (int changed = 0; changed < 2; ++changed) {
      CrossoverRig rig;
      rig->Start(1024);
      Player player(*rig, block);
      player.Play(x, 0, change);
      if (changed) {
        SetInt(*rig, 7, 4);
        SetDouble(*rig, 9, 15100.0);
      }
      player.Play(x, change, x.size());
      sums[changed].assign(x.size(), 0.0);
      for (const std::vector<double>& band : player.bands)
        for (std::size_t n = 0; n < x.size(); ++n) sums[changed][n] += band[n];
    }
    const std::size_t end = change + static_cast<std::size_t>(block);
    const double drop = RmsDb(sums[1], change, end) - RmsDb(sums[0], change, end);
    std::printf("host blocks of %d against 1024: band sum at 1 kHz %+.3f dB over the fade block\n", block, drop);
    EXPECT_NEAR(drop, 0.0, 0.05);
  }
}

std::vector<double> Noise(int length, unsigned seed) {
  std::vector<double> x(static_cast<std::size_t>(length));
  unsigned state = seed;
  for (double& v : x) {
    state = state * 1664525u + 1013904223u;
    v = 0.5 * (static_cast<double>(state >> 8) / 8388608.0 - 1.0);  // -6 dBFS peak
  }
  return x;
}

double PeakOf(const std::vector<double>& x, std::size_t from, std::size_t to) {
  double peak = 0;
  for (std::size_t n = from; n < to; ++n) peak = std::max(peak, std::fabs(x[n]));
  return peak;
}

// One jump of band 1 while noise plays: a design (prototype, slope, kind)
// whose frequency parameter jumps from one value to another.
struct Jump {
  int prototype, order, kind;
  int parameter;  // 9 low, 10 high frequency
  double from, to;
};

// Band 1 of the left channel set to the jump's design at frequency f,
// through the host parameters, as a host would.
void SetBandOne(Crossover& c, const Jump& j, double f) {
  SetInt(c, 7, 1);
  SetInt(c, 11, j.prototype);
  SetInt(c, 13, j.order);
  SetInt(c, 12, j.kind);
  if (j.kind == kBandPass) {
    SetDouble(c, 10, 15000.0);
    SetDouble(c, 9, 100.0);
  }
  SetDouble(c, j.parameter, f);
}

std::vector<Jump> JumpTable() {
  const std::pair<int, std::vector<int>> prototypes[] = {
      {kLinkwitzRiley, {2, 4, 6, 8}}, {kButterworth, {1, 2, 3, 4, 6, 8}}, {kBessel, {2, 3, 4}}};
  std::vector<Jump> jumps;
  for (const auto& [prototype, orders] : prototypes) {
    for (int order : orders) {
      for (bool down : {true, false}) {
        const double lowPass[2] = {15000, 118}, highPass[2] = {30, 15000}, bandPass[2] = {100, 12000};
        auto add = [&](int kind, int parameter, const double (&f)[2], bool falling) {
          jumps.push_back({prototype, order, kind, parameter, f[falling ? 0 : 1], f[falling ? 1 : 0]});
        };
        add(kLowPass, 10, lowPass, down);
        add(kHighPass, 9, highPass, !down);
        add(kBandPass, 9, bandPass, !down);
      }
    }
  }
  return jumps;
}

// Every jump over prototype, slope, kind and direction: band 1's peak over
// the fade and the second after it stays within 1 dB of the larger of the
// two designs' own peaks on the same noise over the same time.
TEST(ChangeSafety, FrequencyJumpsStayWithinTheDesignsOwnPeaks) {
  constexpr int kBlock = 512;
  const std::size_t change = 48 * kBlock;  // about half a second in
  const std::vector<double> x = Noise(static_cast<int>(change) + kBlock + kRate, 7);
  int over = 0;
  double worst = -1e9;
  for (const Jump& j : JumpTable()) {
    double peaks[3];  // the old design alone, the new one alone, the jump
    for (int run = 0; run < 3; ++run) {
      CrossoverRig rig;
      SetBandOne(*rig, j, run == 1 ? j.to : j.from);
      rig->Start(kBlock);
      Player player(*rig, kBlock);
      player.Play(x, 0, change);
      if (run == 2) SetDouble(*rig, j.parameter, j.to);
      player.Play(x, change, x.size());
      peaks[run] = PeakOf(player.bands[0], change, x.size());
    }
    const double excess = 20 * std::log10(peaks[2] / std::max(peaks[0], peaks[1]));
    worst = std::max(worst, excess);
    if (excess > 1.0) ++over;
    std::printf("jump prototype %d order %d kind %d param %d %6.0f -> %6.0f Hz: peaks %.4f, %.4f; jump %.4g (%+.2f dB)\n",
                j.prototype, j.order, j.kind, j.parameter, j.from, j.to, peaks[0], peaks[1], peaks[2], excess);
    EXPECT_LE(excess, 1.0);
  }
  std::printf("%zu jumps: %d more than 1 dB above the larger steady peak; worst %+.2f dB\n", JumpTable().size(), over,
              worst);
}

// A 200 Hz sine in band 1 (Linkwitz-Riley 24 dB/oct low pass at 400 Hz):
// changing the slope, kind or prototype steps and splatters no more than
// twice what a frequency change does (the largest step from one sample to
// the next, and the RMS above 6 kHz around the change; below 1e-6, -120 dB,
// the RMS counts as none). With host blocks of 64 samples the fade lasts
// 1.3 ms, and the fade between two filters whose outputs differ in phase adds
// its own slope: there the bound is 2.5 times the step and 1e-5 of RMS.
TEST(ChangeSafety, ShapeChangesAreAsSmoothAsAFrequencyChange) {
  struct Change {
    const char* name;
    int parameter;
    double value;
  };
  const Change changes[] = {{"frequency 400 -> 410 Hz", 10, 410}, {"slope 24 -> 48 dB/oct", 13, 8},
                            {"kind low -> high pass", 12, kHighPass}, {"prototype -> Butterworth", 11, kButterworth},
                            {"prototype -> Bessel", 11, kBessel}};
  for (int block : {512, 256, 64}) {
    const std::size_t change = static_cast<std::size_t>(block) * (kRate / block);  // about a second in
    const std::vector<double> x = Sine(200, 0.5, 2 * kRate);
    double step[5], splatter[5];
    for (int k = 0; k < 5; ++k) {
      CrossoverRig rig;
      rig->Start(block);
      Player player(*rig, block);
      player.Play(x, 0, change);
      const Change& c = changes[k];
      if (c.parameter == 10) {
        SetDouble(*rig, c.parameter, c.value);
      } else {
        SetInt(*rig, c.parameter, static_cast<int>(c.value));
      }
      player.Play(x, change, x.size());
      const std::vector<double>& y = player.bands[0];
      step[k] = 0;
      for (std::size_t n = change - 512; n < change + 4096; ++n) step[k] = std::max(step[k], std::fabs(y[n] - y[n - 1]));
      splatter[k] = figures::RmsAbove(y, change - 2048, 4096, 6000, kRate);
      std::printf("block %d, %s: largest step %.4g, RMS above 6 kHz %.3g\n", block, c.name, step[k], splatter[k]);
    }
    const double stepBound = block >= 256 ? 2.0 : 2.5;
    const double none = block >= 256 ? 1e-6 : 1e-5;
    for (int k = 1; k < 5; ++k) {
      EXPECT_LE(step[k], stepBound * step[0]) << changes[k].name << ", block " << block;
      EXPECT_LE(splatter[k], 2 * splatter[0] + none) << changes[k].name << ", block " << block;
    }
  }
}

}  // namespace
}  // namespace trivo::crossover_test
