// Whole-channel changes bring every band's crossover edges across, also when
// a band moves wholly above its present upper edge: a channel image (setup
// file, stored state), a preset recall and a channel copy each leave the
// destination band with the source's own low and high frequencies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/crossover_recorders.h"

namespace trivo::crossover_test {
namespace {

enum class Path { kChannelImage, kPresetRecall, kChannelCopy };

struct EdgeCase {
  const char* name;
  Path path;
  int band;  // 0..3
  int kind;  // the band's kind in source and destination
  double low;
  double high;
};

// At 48 kHz the destination's bands sit at their defaults: band 2 Band Pass
// 600-3000, band 3 Band Pass 5000-9000.
const EdgeCase kEdgeCases[] = {
    {"image moves band 2 above 3000", Path::kChannelImage, 1, kBandPass, 5000, 6000},
    {"recall moves band 3 above 9000", Path::kPresetRecall, 2, kBandPass, 12000, 15000},
    {"copy moves band 2 above 3000", Path::kChannelCopy, 1, kBandPass, 4000, 4500},
    {"image moves an all pass band above its high edge", Path::kChannelImage, 2, kAllPass, 10000,
     11000},
};

// The source channel (1) gets the band's kind and edges through the setters,
// the high edge first so that the low one can follow it up.
void PrepareSource(Crossover& c, const EdgeCase& e) {
  c.SetFilterKind(1, e.band, e.kind, kAlone);
  c.SetHighFrequency(1, e.band, e.high, kAlone);
  c.SetLowFrequency(1, e.band, e.low, kAlone);
  ASSERT_EQ(c.settings().channels[1].bands[e.band].lowFreq, e.low);
  ASSERT_EQ(c.settings().channels[1].bands[e.band].highFreq, e.high);
}

TEST(WholeChannelEdges, DestinationBandTakesTheSourcesOwnEdges) {
  for (const EdgeCase& e : kEdgeCases) {
    SCOPED_TRACE(e.name);
    CrossoverRig rig;
    PrepareSource(*rig, e);
    switch (e.path) {
      case Path::kChannelImage: {
        auto image = std::make_unique<ChannelSettings>();
        for (int b = 0; b < kBandCount; ++b) {
          const BandSettings& from = rig->settings().channels[0].bands[b];
          image->bands[b].lowFreq = from.lowFreq;
          image->bands[b].highFreq = from.highFreq;
          image->bands[b].filterKind = from.filterKind;
        }
        image->bands[e.band].filterKind = e.kind;
        image->bands[e.band].lowFreq = e.low;
        image->bands[e.band].highFreq = e.high;
        rig->ApplySettings(kApplyChannelImage, 0, reinterpret_cast<std::intptr_t>(image.get()));
        break;
      }
      case Path::kPresetRecall:
        rig->ApplySettings(kApplyStorePreset, 1, 1);
        rig->ApplySettings(kApplyRecallPreset, 0, 1);
        break;
      case Path::kChannelCopy:
        rig->ApplySettings(kApplyCopyChannel, 0, 1);
        break;
    }
    const BandSettings& band = rig->settings().channels[0].bands[e.band];
    EXPECT_EQ(band.filterKind, e.kind);
    EXPECT_EQ(band.lowFreq, e.low);
    EXPECT_EQ(band.highFreq, e.high);
  }
}

}  // namespace
}  // namespace trivo::crossover_test
