// Blocks after redesigns through Process, byte for byte against the plain
// path written out here: every band's chain by CascadeFilterInPlace, a fading
// band's incoming chain warmed up from rest over the channel's newest input,
// its outgoing one continued from its own memories, the two mixed by the
// ramp's weights. Redesigns of the lowest crossover point (four bands fade)
// and of every band (eight fade), blocks up to the buffers' length (a fade's
// outgoing signal then goes in pieces), left and right of different lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/block_processor.h"
#include "engine/crossfade.h"
#include "engine/crossover.h"
#include "engine/host_parameters.h"
#include "engine/processing_buffers.h"
#include "engine/warm_start.h"
#include "support/quiet_host.h"

namespace trivo {
namespace {

using test::QuietHost;

constexpr int kRate = 48000;
constexpr double kFullScale = 32768.0;
constexpr int kBuffers = 4096;

enum class Change { kNone, kLowestPoint, kEveryBand };

struct Step {
  int left;
  int right;
  Change change;
};

// What a band's block gives by the plain path, from its design before the block.
struct Expected {
  std::vector<double> out;
  CascadeMemory memory;
};

Expected PlainBand(const BandFilterDesign& design, const std::vector<double>& heard, const double* x, int n) {
  Expected e{std::vector<double>(x, x + n), design.currentMemory};
  if (design.crossfadePending == 0) {
    CascadeFilterInPlace(e.out.data(), n, design.currentChain, e.memory);
    return e;
  }
  if (design.warmStartLength > 0) {
    const int length = std::min({design.warmStartLength, kWarmStartHistory, static_cast<int>(heard.size())});
    std::vector<double> tail(heard.end() - length, heard.end());
    e.memory = CascadeMemory{};
    CascadeFilterInPlace(tail.data(), length, design.currentChain, e.memory);
  }
  CascadeFilterInPlace(e.out.data(), n, design.currentChain, e.memory);
  std::vector<double> outgoing(x, x + n), weights(static_cast<std::size_t>(n));
  CascadeMemory previous = design.previousMemory;
  CascadeFilterInPlace(outgoing.data(), n, design.previousChain, previous);
  FillCrossfadeWeights(weights.data(), n);
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    e.out[k] = outgoing[k] + weights[k] * (e.out[k] - outgoing[k]);
  }
  return e;
}

TEST(ProcessRedesignBytes, FadingBlocksGiveThePlainPathsBytes) {
  const Step steps[] = {{512, 512, Change::kNone},        {512, 512, Change::kLowestPoint},
                        {512, 512, Change::kNone},        {4096, 4096, Change::kEveryBand},
                        {333, 333, Change::kLowestPoint}, {3000, 3000, Change::kEveryBand},
                        {300, 200, Change::kLowestPoint}, {64, 0, Change::kEveryBand},
                        {1, 1, Change::kEveryBand},       {512, 512, Change::kNone}};
  QuietHost host;
  auto crossover = std::make_unique<Crossover>(host, kRate, kFullScale);
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) {
      crossover->SetPrototype(c, b, kLinkwitzRiley, kAlone);
      crossover->SetSlopeOrder(c, b, 8, kAlone);
    }
  }
  crossover->DesignBandFilters();
  crossover->SetLinkChannels(1);
  crossover->SetCrossoverLock(0, 1, 1, kLinked);
  crossover->SetCurrentChannel(1);
  crossover->SetCurrentBand(1);
  CrossoverSettings& settings = crossover->settings();
  ProcessingBuffers buffers;
  ASSERT_TRUE(AllocateProcessingBuffers(buffers, settings, kBuffers));
  ResetProcessingState(settings);

  unsigned state = 99;
  std::vector<double> heard[kChannelCount];
  int fades = 0;
  int prototypeChanges = 0;
  for (std::size_t s = 0; s < sizeof steps / sizeof steps[0]; ++s) {
    const Step& step = steps[s];
    if (step.change == Change::kLowestPoint) {
      const double frequency = 380.0 + 7.0 * static_cast<double>(s);
      crossover->SetParameter(kParamHighFrequency, &frequency);
    } else if (step.change == Change::kEveryBand) {
      const int prototype = prototypeChanges++ % 2 == 0 ? kButterworth : kLinkwitzRiley;
      for (int c = 0; c < kChannelCount; ++c) {
        for (int b = 0; b < kBandCount; ++b) crossover->SetPrototype(c, b, prototype, kAlone);
      }
      crossover->DesignBandFilters();
    }
    const int counts[kChannelCount] = {step.left, step.right};
    std::vector<double> in[kChannelCount];
    for (int c = 0; c < kChannelCount; ++c) {
      for (int i = 0; i < counts[c]; ++i) {
        state = state * 1664525u + 1013904223u;
        in[c].push_back(30000.0 * (static_cast<double>(state >> 8) / 8388608.0 - 1.0));
      }
    }
    Expected expected[kChannelCount][kBandCount];
    for (int c = 0; c < kChannelCount; ++c) {
      for (int b = 0; b < kBandCount; ++b) {
        const BandFilterDesign& design = settings.channels[c].bands[b].design;
        fades += counts[c] > 0 && design.crossfadePending != 0;
        expected[c][b] = counts[c] > 0 ? PlainBand(design, heard[c], in[c].data(), counts[c])
                                       : Expected{{}, design.currentMemory};
      }
    }
    std::vector<double> out[kChannelCount * kBandCount];
    SampleBlock inputs[kChannelCount], outputs[kChannelCount * kBandCount];
    for (int c = 0; c < kChannelCount; ++c) inputs[c] = SampleBlock{in[c].data(), kSampleFloat64, counts[c]};
    for (int p = 0; p < kChannelCount * kBandCount; ++p) {
      out[p].assign(static_cast<std::size_t>(counts[p / kBandCount]), 0.0);
      outputs[p] = SampleBlock{out[p].data(), kSampleFloat64, counts[p / kBandCount]};
    }
    ProcessBlock(settings, buffers, kRate, 1.0 / kFullScale, inputs, outputs);
    for (int c = 0; c < kChannelCount; ++c) {
      heard[c].insert(heard[c].end(), in[c].begin(), in[c].end());
      for (int b = 0; b < kBandCount; ++b) {
        const Expected& e = expected[c][b];
        const std::vector<double>& got = out[kBandCount * c + b];
        // An empty channel's block has no bytes to compare (and no data pointer).
        ASSERT_EQ(got.size(), e.out.size()) << "step " << s << ", channel " << c << ", band " << b;
        EXPECT_TRUE(got.empty() || std::memcmp(got.data(), e.out.data(), got.size() * sizeof(double)) == 0)
            << "step " << s << ", channel " << c << ", band " << b;
        EXPECT_EQ(0, std::memcmp(&settings.channels[c].bands[b].design.currentMemory, &e.memory,
                                 sizeof(CascadeMemory)))
            << "memories at step " << s << ", channel " << c << ", band " << b;
      }
    }
  }
  // Four bands fade at each move of the lowest point, eight at each change of
  // every band but the one with no right input, whose right bands wait.
  EXPECT_EQ(fades, 4 * 3 + 8 * 3 + 4);
  ReleaseProcessingBuffers(buffers, settings);
}

}  // namespace
}  // namespace trivo
