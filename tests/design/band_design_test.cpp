// The dispatcher's tables: which sections land in which slot, the counts,
// and the cases that keep the installed design.
#include "engine/design/band_design.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/design/bessel.h"
#include "engine/design/butterworth.h"
#include "engine/design/linkwitz_riley.h"

namespace trivo {
namespace {

using namespace band_codes;

// Runs DesignBand at one fixed rate and one pair of edges and checks its result in two steps. A
// table of kinds, prototypes and orders first fixes the unchanged flag, the two counts and the
// pattern of repeated and identity slots, without saying which design a slot should hold. The
// second test then calls the prototype design functions directly, each with the edge its kind
// should use, and looks for the same sections in the slots. Both steps compare sections bit for
// bit, so a slightly different edge or rounding counts as a difference.
constexpr double kFs = 48000.0;
constexpr double kF1 = 400.0;
constexpr double kF2 = 4000.0;

// The comparison is of bytes, not values: 0.0 and -0.0 differ, and a NaN equals a NaN with the
// same bits. No tolerance applies, so both sides must come from the same arithmetic.
bool Same(const FilterSection& x, const FilterSection& y) {
  return std::memcmp(&x, &y, sizeof x) == 0;
}

bool IsIdentity(const FilterSection& s) { return Same(s, FilterSection::Identity()); }

// Slot layouts: which slot repeats which, '-' for an identity slot.
struct LayoutCase {
  int kind, prototype, order;
  bool unchanged;
  // count is checked against sectionCount and slots against installedSlots. They differ for the
  // Linkwitz-Riley all pass, which has 0 sections but installs 4 identity slots.
  int count, slots;
  const char* layout;  // one letter per slot; equal letters are equal sections
};

TEST(BandDesignTable, SectionCountsAndSlotLayouts) {
  const LayoutCase cases[] = {
      // Linkwitz-Riley: S, S for low/high pass; other orders at the nearest designed one
      {kLowPass, kLinkwitzRiley, 2, false, 2, 2, "AA--"},
      {kLowPass, kLinkwitzRiley, 4, false, 2, 2, "AA--"},
      {kHighPass, kLinkwitzRiley, 6, false, 2, 2, "AA--"},
      {kHighPass, kLinkwitzRiley, 8, false, 2, 2, "AA--"},
      {kLowPass, kLinkwitzRiley, 1, false, 2, 2, "AA--"},
      {kHighPass, kLinkwitzRiley, 3, false, 2, 2, "AA--"},
      {kLowPass, kLinkwitzRiley, 0, false, 2, 2, "AA--"},
      {kBandPass, kLinkwitzRiley, 2, false, 2, 2, "AA--"},
      {kBandPass, kLinkwitzRiley, 4, false, 2, 2, "AA--"},
      {kBandPass, kLinkwitzRiley, 6, false, 4, 4, "AABB"},
      {kBandPass, kLinkwitzRiley, 8, false, 4, 4, "AABB"},
      {kBandPass, kLinkwitzRiley, 1, false, 2, 2, "AA--"},
      {kBandPass, kLinkwitzRiley, 7, false, 4, 4, "AABB"},
      {kAllPass, kLinkwitzRiley, 4, false, 0, 4, "----"},
      {0, kLinkwitzRiley, 4, true, 0, 0, "----"},
      {5, kLinkwitzRiley, 4, true, 0, 0, "----"},
      // Butterworth: slot j takes section j
      {kLowPass, kButterworth, 1, false, 1, 1, "A---"},
      {kLowPass, kButterworth, 3, false, 2, 2, "AB--"},
      {kHighPass, kButterworth, 6, false, 3, 3, "ABC-"},
      {kBandPass, kButterworth, 8, false, 4, 4, "ABCD"},
      {kHighPass, kButterworth, 12, false, 4, 4, "ABCD"},
      {kLowPass, kButterworth, 0, false, 1, 1, "A---"},
      {kAllPass, kButterworth, 4, false, 0, 0, "----"},
      {-3, kButterworth, 4, true, 0, 0, "----"},
      // Bessel
      {kLowPass, kBessel, 3, false, 1, 1, "A---"},
      {kHighPass, kBessel, 8, false, 1, 1, "A---"},
      {kBandPass, kBessel, 2, false, 1, 1, "A---"},
      {kBandPass, kBessel, 4, false, 2, 2, "AB--"},
      {kBandPass, kBessel, 6, false, 2, 2, "AB--"},
      {kBandPass, kBessel, 1, false, 1, 1, "A---"},
      {kLowPass, kBessel, 0, false, 1, 1, "A---"},
      {kAllPass, kBessel, 2, false, 0, 0, "----"},
      {9, kBessel, 2, true, 0, 0, "----"},
      // prototypes outside the enumeration
      {kLowPass, 3, 4, true, 0, 0, "----"},
      {kBandPass, -1, 4, true, 0, 0, "----"},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "kind " << c.kind << " prototype " << c.prototype << " order " << c.order);
    const BandDesign d = DesignBand(c.kind, c.prototype, c.order, kF1, kF2, kFs);
    EXPECT_EQ(d.unchanged, c.unchanged);
    // For an unchanged design the two counts are not checked, so the zeros in those rows carry no
    // expectation. The layout loop below still runs and wants identity sections in every slot.
    if (!c.unchanged) {
      EXPECT_EQ(d.sectionCount, c.count);
      EXPECT_EQ(d.installedSlots, c.slots);
    }
    for (int i = 0; i < kMaxSections; ++i) {
      if (c.layout[i] == '-') {
        EXPECT_TRUE(IsIdentity(d.sections[i])) << "slot " << i;
        continue;
      }
      EXPECT_FALSE(IsIdentity(d.sections[i])) << "slot " << i;
      for (int j = 0; j < kMaxSections; ++j) {
        if (c.layout[j] == '-') continue;
        // Both directions are checked. With "AABB", slots 0 and 1 must be equal while slots 0 and
        // 2 must differ, so a dispatcher that filled four slots with one section would fail.
        EXPECT_EQ(Same(d.sections[i], d.sections[j]), c.layout[i] == c.layout[j])
            << "slots " << i << ", " << j;
      }
    }
  }
}

// The dispatcher reads f1 for a high pass, f2 for a low pass and both for a band pass.
TEST(BandDesignTable, SlotsCarryTheDesignOfTheRightEdge) {
  FilterSection s[kMaxSections];
  for (FilterSection& x : s) x = FilterSection::Identity();

  DesignLinkwitzRileyHighPass(kF1, kFs, 4, s[0]);
  // Slot 1 holds the repeat of the single section that the design function writes, so this checks
  // the copy; the low pass below checks slot 0.
  EXPECT_TRUE(Same(DesignBand(kHighPass, kLinkwitzRiley, 4, kF1, kF2, kFs).sections[1], s[0]));
  DesignLinkwitzRileyLowPass(kF2, kFs, 8, s[0]);
  EXPECT_TRUE(Same(DesignBand(kLowPass, kLinkwitzRiley, 8, kF1, kF2, kFs).sections[0], s[0]));

  DesignLinkwitzRileyBandPass(kF1, kF2, kFs, 6, s);
  const BandDesign lr6 = DesignBand(kBandPass, kLinkwitzRiley, 6, kF1, kF2, kFs);
  // The order 6 band pass yields two different sections in s, and each is installed twice in a
  // row: s[0] in slots 0 and 1, s[1] in slots 2 and 3.
  EXPECT_TRUE(Same(lr6.sections[1], s[0]));
  EXPECT_TRUE(Same(lr6.sections[3], s[1]));

  DesignButterworthBandPass(kF1, kF2, kFs, 5, s);
  const BandDesign bw5 = DesignBand(kBandPass, kButterworth, 5, kF1, kF2, kFs);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Same(bw5.sections[i], s[i])) << i;

  DesignButterworthHighPass(kF1, kFs, 2, s);
  EXPECT_TRUE(Same(DesignBand(kHighPass, kButterworth, 2, kF1, kF2, kFs).sections[0], s[0]));

  DesignBesselLowPass(kF2, kFs, 3, s);
  EXPECT_TRUE(Same(DesignBand(kLowPass, kBessel, 3, kF1, kF2, kFs).sections[0], s[0]));
  // Without this reset, s[0] would keep the non-zero tap 3 of the order 3 low pass above, and the
  // byte comparison would fail.
  s[0] = FilterSection::Identity();  // the order-2 design leaves taps 3 and 4 as preset
  DesignBesselHighPass(kF1, kFs, 2, s);
  EXPECT_TRUE(Same(DesignBand(kHighPass, kBessel, 2, kF1, kF2, kFs).sections[0], s[0]));
}

}  // namespace
}  // namespace trivo
