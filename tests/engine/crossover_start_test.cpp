// The first block after Start is filtered by the designs in force alone: an
// impulse at sample 0 gives, on every pin, exactly what the same impulse
// gives after two silent blocks, whatever changed the settings before Start
// (setters, a channel image, a redesign between Start and the first block,
// a Stop with a crossfade still pending). A redesign while the bands sound
// still fades, and only in the bands whose design changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/channel_image.h"
#include "support/crossover_recorders.h"

namespace trivo::crossover_test {
namespace {

constexpr int kBlock = 256;
constexpr int kBlocks = 6;

// Runs kBlocks blocks of silence with a unit impulse on both inputs at
// sample `at`; returns each output pin's samples.
std::vector<std::vector<double>> ImpulseResponse(Crossover& c, int at) {
  std::vector<std::vector<double>> pins(8);
  for (int block = 0; block < kBlocks; ++block) {
    std::vector<double> in[2] = {std::vector<double>(kBlock, 0.0), std::vector<double>(kBlock, 0.0)};
    std::vector<double> out[8];
    SampleBlock inputs[2], outputs[8];
    for (int ch = 0; ch < 2; ++ch) {
      if (at / kBlock == block) in[ch][at % kBlock] = 1.0;
      inputs[ch] = {in[ch].data(), kSampleFloat64, kBlock};
    }
    for (int p = 0; p < 8; ++p) {
      out[p].assign(kBlock, -7.0);
      outputs[p] = {out[p].data(), kSampleFloat64, kBlock};
    }
    c.Process(inputs, outputs);
    for (int p = 0; p < 8; ++p) pins[p].insert(pins[p].end(), out[p].begin(), out[p].end());
  }
  return pins;
}

struct StartCase {
  const char* name;
  std::function<void(Crossover&)> beforeStart;  // on a fresh instance
  std::function<void(Crossover&)> afterStart;   // before the first block
};

void ShapeEveryBand(Crossover& c) {
  // Shapes far from the defaults, on both channels.
  for (int ch = 0; ch < kChannelCount; ++ch) {
    c.SetPrototype(ch, 0, kButterworth, kAlone);
    c.SetSlopeOrder(ch, 0, 8, kAlone);
    c.SetHighFrequency(ch, 0, 118.0, kAlone);
    c.SetPrototype(ch, 1, kBessel, kAlone);
    c.SetLowFrequency(ch, 1, 250.0, kAlone);
    c.SetFilterKind(ch, 3, kLowPass, kAlone);
    c.SetHighFrequency(ch, 3, 900.0, kAlone);
  }
  c.DesignBandFilters();
}

const StartCase kStartCases[] = {
    {"Defaults", [](Crossover&) {}, [](Crossover&) {}},
    {"SettersBeforeStart", ShapeEveryBand, [](Crossover&) {}},
    {"ChannelImageBeforeStart",
     [](Crossover& c) {
       ShapeEveryBand(c);
       ChannelSettings image = c.settings().channels[0];
       image.bands[2].lowFreq = 1500.0;
       image.bands[2].slopeOrder = 8;
       c.ApplyChannelImage(1, image);
     },
     [](Crossover&) {}},
    {"RedesignAfterStart", [](Crossover&) {}, ShapeEveryBand},
    {"StopWithAFadePending",
     [](Crossover& c) {
       c.Start(kBlock);
       ImpulseResponse(c, 0);
       ShapeEveryBand(c);  // fades on the next block, which never comes
       c.Stop();
     },
     [](Crossover&) {}},
};

class CrossoverStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(CrossoverStartTest, FirstBlockIsFilteredByTheDesignsInForce) {
  const StartCase& c = GetParam();
  CrossoverRig early, late;
  for (CrossoverRig* rig : {&early, &late}) {
    c.beforeStart(**rig);
    (*rig)->Start(kBlock);
    c.afterStart(**rig);
  }
  const std::vector<std::vector<double>> atZero = ImpulseResponse(*early, 0);
  const std::vector<std::vector<double>> afterTwo = ImpulseResponse(*late, 2 * kBlock);
  for (int p = 0; p < 8; ++p) {
    SCOPED_TRACE("pin " + std::to_string(p));
    for (int i = 0; i < 2 * kBlock; ++i) ASSERT_EQ(afterTwo[p][i], 0.0) << i;
    const std::vector<double> shifted(afterTwo[p].begin() + 2 * kBlock, afterTwo[p].end());
    EXPECT_EQ(std::vector<double>(atZero[p].begin(), atZero[p].begin() + (kBlocks - 2) * kBlock), shifted);
    double peak = 0;
    for (double v : shifted) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 1e-3);  // every band passes some of the impulse
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, CrossoverStartTest, ::testing::ValuesIn(kStartCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST(CrossoverStartFade, RedesignOfASoundingBandStillFadesAndOnlyWhereTheDesignChanged) {
  CrossoverRig rig;
  rig->Start(kBlock);
  ImpulseResponse(*rig, 0);
  rig->SetHighFrequency(0, 0, 200.0, kAlone);  // left band 1 only
  rig->DesignBandFilters();
  for (int ch = 0; ch < kChannelCount; ++ch) {
    for (int b = 0; b < kBandCount; ++b) {
      EXPECT_EQ(rig->settings().channels[ch].bands[b].design.crossfadePending, ch == 0 && b == 0 ? 1 : 0)
          << ch << "/" << b;
    }
  }
  ImpulseResponse(*rig, 0);
  EXPECT_EQ(rig->settings().channels[0].bands[0].design.crossfadePending, 0);
}

}  // namespace
}  // namespace trivo::crossover_test
