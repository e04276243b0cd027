// A sample rate change pulls every frequency below the new Nyquist limit
// through the setters, then redesigns and refreshes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/crossover_recorders.h"
#include "support/design_marks.h"

namespace trivo::crossover_test {
namespace {

std::vector<double> Edges(const ChannelSettings& channel) {
  std::vector<double> edges;
  for (const BandSettings& band : channel.bands) {
    edges.push_back(band.lowFreq);
    edges.push_back(band.highFreq);
  }
  return edges;
}

struct RateCase {
  int from;
  int to;
  bool lock3;  // band 3's high edge locked to band 4's low edge
  std::vector<double> edges;
};

const RateCase kRateCases[] = {
    {48000, 32000, false, {15, 400, 600, 3000, 5000, 9000, 15000, 16000}},
    {48000, 22050, false, {15, 400, 600, 3000, 5000, 9000, 11024, 11025}},
    {48000, 96000, false, {15, 400, 600, 3000, 5000, 9000, 15000, 20000}},
    // Band 3's high edge drops to 8000 and pulls band 4's low edge, which
    // its own limit keeps 1 Hz under the new Nyquist frequency.
    {48000, 16000, true, {15, 400, 600, 3000, 5000, 8000, 7999, 8000}},
};

TEST(CrossoverSampleRate, FrequenciesFollowTheNewNyquistLimit) {
  for (const RateCase& c : kRateCases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    CrossoverRig rig(c.from);
    if (c.lock3) {
      rig->SetCrossoverLock(0, 3, 1, kAlone);
      rig->SetCrossoverLock(1, 3, 1, kAlone);
    }
    MarkDesignsStale(*rig);
    rig.ClearEvents();
    rig->ChangeSampleRate(c.to);
    EXPECT_EQ(rig->sampleRate(), c.to);
    for (const ChannelSettings& channel : rig->settings().channels) {
      EXPECT_EQ(Edges(channel), c.edges);
      for (const BandSettings& band : channel.bands) EXPECT_TRUE(DesignFollowsSettings(band, c.to));
    }
    EXPECT_EQ(rig.observer.events.back(), "refresh");
  }
}

TEST(CrossoverSampleRate, OnlyTheCurrentBandIsAnnounced) {
  CrossoverRig rig(48000);
  rig->SetHighFrequency(0, 0, 12000, kAlone);  // band 1 of the current channel
  rig.ClearEvents();
  rig->ChangeSampleRate(16000);
  EXPECT_EQ(rig.host.Notices(), (std::vector<std::string>{"29:10"}));
  EXPECT_EQ(rig->settings().channels[0].bands[0].highFreq, 8000);
}

}  // namespace
}  // namespace trivo::crossover_test
