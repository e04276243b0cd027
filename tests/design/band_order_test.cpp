// Orders and kinds outside what the prototypes design: a Low, High or Band
// Pass is never the identity. Each order from -2 to 12 runs the design of the
// nearest order its prototype has (the steeper on a tie, the lowest for 0 and
// below), with the attenuation that order gives outside each edge; a kind
// outside 1..4 keeps the installed design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>

#include "engine/design/band_design.h"
#include "engine/primitives/section_cascade.h"

namespace trivo {
namespace {

using namespace band_codes;

constexpr double kFs = 48000;
constexpr double kF1 = 500;
constexpr double kF2 = 1200;

// The orders each prototype designs, and the one an order is designed at.
int ExpectedOrder(int prototype, int kind, int order) {
  if (prototype == kLinkwitzRiley) {
    const int designed[] = {2, 4, 6, 8};
    int best = 2;
    for (int d : designed) {
      if (std::abs(d - order) < std::abs(best - order) || (std::abs(d - order) == std::abs(best - order) && d > best))
        best = d;
    }
    return order <= 0 ? 2 : best;
  }
  if (prototype == kButterworth) return std::min(std::max(order, 1), 8);
  return std::min(std::max(order, kind == kBandPass ? 2 : 1), 4);
}

double AttenuationDb(const SectionCascade& chain, double f) {
  return -20.0 * std::log10(std::abs(CascadeResponse(chain, f, kFs)));
}

TEST(BandOrderTest, EveryOrderRunsTheNearestDesignedOrderWithItsAttenuation) {
  const double ln2 = std::log(2.0);
  for (int prototype = 0; prototype <= 2; ++prototype) {
    for (int kind : {kHighPass, kLowPass, kBandPass}) {
      for (int order = -2; order <= 12; ++order) {
        SCOPED_TRACE(testing::Message() << "prototype " << prototype << " kind " << kind << " order " << order);
        const BandDesign d = DesignBand(kind, prototype, order, kF1, kF2, kFs);
        ASSERT_FALSE(d.unchanged);
        ASSERT_GT(d.running.count, 0);
        const int n = ExpectedOrder(prototype, kind, order);
        const BandDesign reference = DesignBand(kind, prototype, n, kF1, kF2, kFs);
        EXPECT_EQ(std::memcmp(&d.running, &reference.running, sizeof d.running), 0) << "designed at " << n;
        EXPECT_EQ(std::memcmp(d.sections, reference.sections, sizeof d.sections), 0);
        EXPECT_EQ(d.sectionCount, reference.sectionCount);
        // 20 dB one octave outside each edge from order 4 on; a shallower
        // slope reaches it over the octaves 24 dB / (6 dB n) asks for.
        const double octaves = n >= 4 ? 1.0 : std::ceil(4.0 / n);
        const double away = std::exp(octaves * ln2);
        if (kind != kLowPass) {
          EXPECT_GE(AttenuationDb(d.running, kF1 / away), 20.0) << octaves << " octaves under f1";
        }
        if (kind != kHighPass) {
          EXPECT_GE(AttenuationDb(d.running, kF2 * away), 20.0) << octaves << " octaves over f2";
        }
      }
    }
  }
}

TEST(BandOrderTest, KindsOutsideTheEnumerationKeepTheDesign) {
  for (int prototype = 0; prototype <= 2; ++prototype) {
    for (int kind : {-1, 0, 5, 99}) {
      EXPECT_TRUE(DesignBand(kind, prototype, 4, kF1, kF2, kFs).unchanged) << prototype << " " << kind;
    }
  }
}

}  // namespace
}  // namespace trivo
