// Process with every band kernel this processor runs gives the bytes of
// Process with the plain kernel: two instances set up alike through the
// setters (random prototypes, kinds and orders, unsupported ones too, gains,
// polarity, delays, mutes, bands off), fed the same pins in blocks of odd
// lengths, left and right of different lengths, with redesigns mid-stream
// (crossfades with warm starts), non-finite input and silence long enough for
// the decayed tails to be cleared. Every output sample is compared byte for
// byte, guard samples included, and so is every filter memory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "engine/block_processor.h"
#include "engine/crossover.h"
#include "engine/primitives/cascade_lanes.h"
#include "engine/processing_buffers.h"
#include "support/quiet_host.h"
#include "support/scene_random.h"

namespace trivo::test {
namespace {

constexpr int kRate = 48000;
constexpr double kFullScale = 32768.0;
constexpr int kGuard = 5;
constexpr double kGuardValue = -12345.5;

struct Random : test::SceneRandom {
  explicit Random(unsigned seed) : SceneRandom(seed, 3u) {}
};

// One instance driven as Process is, with its own block buffers and a chosen
// band kernel.
class Instance {
 public:
  Instance(int blockLength, const CascadeLanesVariant& kernel)
      : crossover_(std::make_unique<Crossover>(host_, kRate, kFullScale)), blockLength_(blockLength) {
    buffers_.bandKernel = &kernel;
  }
  ~Instance() { ReleaseProcessingBuffers(buffers_, crossover_->settings()); }

  Crossover& crossover() { return *crossover_; }
  CrossoverSettings& settings() { return crossover_->settings(); }
  void Start() {
    ASSERT_TRUE(AllocateProcessingBuffers(buffers_, settings(), blockLength_));
    ResetProcessingState(settings());
  }

  // The eight output pins (each with guard samples after its count) for the
  // two inputs.
  std::vector<std::vector<double>> Process(const std::vector<double>& left, const std::vector<double>& right) {
    std::vector<double> in[2] = {left, right};
    const int counts[2] = {static_cast<int>(left.size()), static_cast<int>(right.size())};
    std::vector<std::vector<double>> out(8);
    SampleBlock inputs[2], outputs[8];
    for (int c = 0; c < 2; ++c) inputs[c] = SampleBlock{in[c].data(), kSampleFloat64, counts[c]};
    for (int p = 0; p < 8; ++p) {
      out[static_cast<std::size_t>(p)].assign(static_cast<std::size_t>(counts[p / 4] + kGuard), kGuardValue);
      outputs[p] = SampleBlock{out[static_cast<std::size_t>(p)].data(), kSampleFloat64, counts[p / 4]};
    }
    ProcessBlock(settings(), buffers_, kRate, 1.0 / kFullScale, inputs, outputs);
    return out;
  }

 private:
  QuietHost host_;
  std::unique_ptr<Crossover> crossover_;
  ProcessingBuffers buffers_;
  int blockLength_;
};

const int kPrototypes[] = {kLinkwitzRiley, kButterworth, kBessel, kLinkwitzRiley, kButterworth, 7};
const int kKinds[] = {kHighPass, kLowPass, kBandPass, kAllPass, kBandPass, 0, 9};
const int kOrders[] = {1, 2, 3, 4, 5, 6, 7, 8, 8, 4, 0, 11};

// Random band settings through the setters, the same on every instance given
// the same seed.
void RandomSettings(Crossover& x, unsigned seed) {
  Random r(seed);
  for (int c = 0; c < kChannelCount; ++c) {
    x.SetMasterGain(c, -12.0 + 18.0 * r.Uniform(), kAlone);
    x.SetMuteAll(c, r.Below(8) == 0, kAlone);
    for (int b = 0; b < kBandCount; ++b) {
      x.SetPrototype(c, b, r.Pick(kPrototypes), kAlone);
      x.SetFilterKind(c, b, r.Pick(kKinds), kAlone);
      x.SetSlopeOrder(c, b, r.Pick(kOrders), kAlone);
      const double low = 20.0 * std::pow(1000.0, r.Uniform());
      x.SetLowFrequency(c, b, low, kAlone);
      x.SetHighFrequency(c, b, low * (1.5 + 8.0 * r.Uniform()), kAlone);
      x.SetBandGain(c, b, -20.0 + 30.0 * r.Uniform(), kAlone);
      x.SetInvertPhase(c, b, r.Below(2), kAlone);
      x.SetDelay(c, b, r.Below(3) == 0 ? r.Below(300) : 0, kAlone);
      x.SetBandActive(c, b, r.Below(6) != 0, kAlone);
    }
  }
  x.DesignBandFilters();
}

// A redesign while the bands sound: new frequencies, and a new order or kind
// for some bands.
void Redesign(Crossover& x, unsigned seed) {
  Random r(seed);
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) {
      const double low = 20.0 * std::pow(1000.0, r.Uniform());
      x.SetLowFrequency(c, b, low, kAlone);
      x.SetHighFrequency(c, b, low * (1.5 + 8.0 * r.Uniform()), kAlone);
      if (r.Below(3) == 0) x.SetSlopeOrder(c, b, r.Pick(kOrders), kAlone);
      if (r.Below(4) == 0) x.SetFilterKind(c, b, r.Pick(kKinds), kAlone);
    }
  }
  x.DesignBandFilters();
}

enum class Signal { kNoise, kSilence, kNonFinite };

std::vector<double> Input(Signal signal, int n, Random& r) {
  std::vector<double> x(static_cast<std::size_t>(n), 0.0);
  if (signal == Signal::kSilence) return x;
  for (double& v : x) v = 30000.0 * (2.0 * r.Uniform() - 1.0);
  if (signal == Signal::kNonFinite) {
    x[static_cast<std::size_t>(r.Below(n))] = std::numeric_limits<double>::infinity();
    x[static_cast<std::size_t>(r.Below(n))] = std::numeric_limits<double>::quiet_NaN();
    x[static_cast<std::size_t>(r.Below(n))] = -0.0;
  }
  return x;
}

// One step of a stream: left and right counts, the signal, and whether the
// instances are redesigned before it.
struct Step {
  int left;
  int right;
  Signal signal;
  bool redesignBefore;
};

struct StreamCase {
  const char* name;
  int blockLength;  // the buffers' length: longer pins go in pieces of it
  std::vector<Step> steps;
};

const StreamCase kStreams[] = {
    {"odd blocks", 512,
     {{1, 1, Signal::kNoise, false},
      {3, 3, Signal::kNoise, false},
      {31, 257, Signal::kNoise, false},
      {257, 31, Signal::kNoise, true},
      {4097, 4097, Signal::kNoise, false},
      {257, 257, Signal::kNoise, true},
      {3, 0, Signal::kNoise, true},
      {64, 64, Signal::kNoise, false}}},
    {"short buffers", 37,
     {{31, 31, Signal::kNoise, false},
      {257, 100, Signal::kNoise, true},
      {1, 37, Signal::kNoise, false},
      {75, 75, Signal::kNoise, true}}},
    {"non-finite input", 64,
     {{64, 64, Signal::kNoise, false},
      {63, 64, Signal::kNonFinite, false},
      {64, 64, Signal::kNoise, true},
      {64, 63, Signal::kNonFinite, false},
      {64, 64, Signal::kNoise, false}}},
    {"decayed tails", 4096,
     {{4096, 4096, Signal::kNoise, false},
      {4097, 4097, Signal::kSilence, false},
      {4096, 4096, Signal::kSilence, false},
      {4096, 4096, Signal::kSilence, true},
      {4096, 4096, Signal::kSilence, false},
      {4096, 4096, Signal::kSilence, false},
      {4096, 4096, Signal::kSilence, false},
      {4096, 4096, Signal::kSilence, false},
      {255, 255, Signal::kNoise, false}}},
};

bool SameMemories(CrossoverSettings& a, CrossoverSettings& b) {
  for (int c = 0; c < kChannelCount; ++c) {
    for (int k = 0; k < kBandCount; ++k) {
      const BandFilterDesign& x = a.channels[c].bands[k].design;
      const BandFilterDesign& y = b.channels[c].bands[k].design;
      if (std::memcmp(&x.currentMemory, &y.currentMemory, sizeof(CascadeMemory)) != 0) return false;
      if (std::memcmp(&x.previousMemory, &y.previousMemory, sizeof(CascadeMemory)) != 0) return false;
    }
  }
  return true;
}

// What the streams went through, so that the comparison is known to cover it.
struct Coverage {
  int fades = 0;
  bool sectionCounts[kMaxCascadeSections + 1] = {};
  int soundingSamples = 0;

  void See(CrossoverSettings& settings) {
    for (ChannelSettings& channel : settings.channels) {
      for (BandSettings& band : channel.bands) {
        fades += band.design.crossfadePending != 0;
        sectionCounts[CascadeLength(band.design.currentChain)] = true;
      }
    }
  }
  void See(const std::vector<std::vector<double>>& pins) {
    for (const std::vector<double>& pin : pins) {
      for (double v : pin) soundingSamples += v != 0.0 && v != kGuardValue;
    }
  }
};

TEST(ProcessBandKernel, EveryKernelGivesThePlainBytes) {
  const CascadeLanesVariant* variants[3];
  const int variantCount = RunnableCascadeLanes(variants);
  Coverage coverage;
  for (const StreamCase& stream : kStreams) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
      for (int v = 0; v < variantCount; ++v) {
        SCOPED_TRACE(testing::Message() << stream.name << ", settings " << seed << ", kernel " << variants[v]->name);
        Instance plain(stream.blockLength, PlainCascadeLanes());
        Instance other(stream.blockLength, *variants[v]);
        RandomSettings(plain.crossover(), seed);
        RandomSettings(other.crossover(), seed);
        plain.Start();
        other.Start();
        Random r(seed * 77u);
        unsigned redesigns = 0;
        for (std::size_t s = 0; s < stream.steps.size(); ++s) {
          const Step& step = stream.steps[s];
          if (step.redesignBefore) {
            Redesign(plain.crossover(), seed * 1000u + redesigns);
            Redesign(other.crossover(), seed * 1000u + redesigns);
            ++redesigns;
          }
          const std::vector<double> left = Input(step.signal, step.left, r);
          const std::vector<double> right = Input(step.signal, step.right, r);
          coverage.See(plain.settings());
          const std::vector<std::vector<double>> a = plain.Process(left, right);
          coverage.See(a);
          const std::vector<std::vector<double>> b = other.Process(left, right);
          for (std::size_t p = 0; p < 8; ++p) {
            ASSERT_EQ(a[p].size(), b[p].size());
            EXPECT_EQ(0, std::memcmp(a[p].data(), b[p].data(), a[p].size() * sizeof(double)))
                << "pin " << p << " at step " << s;
          }
          EXPECT_TRUE(SameMemories(plain.settings(), other.settings())) << "step " << s;
        }
      }
    }
  }
  EXPECT_GT(coverage.fades, 20);
  EXPECT_GT(coverage.soundingSamples, 100000);
  int distinctCounts = 0;
  for (bool seen : coverage.sectionCounts) distinctCounts += seen;
  EXPECT_GE(distinctCounts, 6) << "section counts among the bands";
}

}  // namespace
}  // namespace trivo::test
