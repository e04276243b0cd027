// The host parameter table: its rows, their value lists and their defaults.
#include "engine/host_parameters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace trivo {
namespace {

// Each index must exceed the one before it, starting from -1 so that index 0 passes; this rules
// out both disorder and duplicates. The set comparison after the loop then catches a missing or
// extra row.
TEST(HostParameters, OneRowPerIndexInIndexOrderWithoutSixteen) {
  std::set<std::int32_t> indices;
  std::int32_t previous = -1;
  for (int i = 0; i < HostParameterCount(); ++i) {
    const HostParameter& row = HostParameters()[i];
    EXPECT_GT(row.index, previous);
    previous = row.index;
    indices.insert(row.index);
    // Addresses are compared, so the lookup has to return the table's own row and not an equal
    // copy.
    EXPECT_EQ(FindHostParameter(row.index), &row);
    // Only the band lock is settable without being announced.
    EXPECT_EQ(row.announced, row.index != kParamBandLock) << row.index;
    // The pin type row carries neither accessor, so code that calls get or set through a row has
    // to tell this row apart first.
    EXPECT_EQ(row.get == nullptr, row.index == kParamPinType) << row.index;
    EXPECT_EQ(row.set == nullptr, row.index == kParamPinType) << row.index;
  }
  std::set<std::int32_t> expected;
  for (std::int32_t i = 0; i <= 20; ++i) {
    if (i != 16) expected.insert(i);
  }
  EXPECT_EQ(indices, expected);
  // The gap inside the range, the index just past the end and a negative one must each give null,
  // not a neighbouring row.
  EXPECT_EQ(FindHostParameter(16), nullptr);
  EXPECT_EQ(FindHostParameter(21), nullptr);
  EXPECT_EQ(FindHostParameter(-1), nullptr);
}

TEST(HostParameters, AnnouncementOrderNamesEveryAnnouncedRowButThePinTypeOnce) {
  // A repeated entry would collapse in the set and leave it short of the count. The table has 20
  // rows (0 to 20 without 16); less the band lock and the pin type, 18 remain.
  std::set<std::int32_t> ordered(std::begin(kAnnouncementOrder), std::end(kAnnouncementOrder));
  EXPECT_EQ(static_cast<int>(ordered.size()), kAnnouncedCount);
  std::set<std::int32_t> announced;
  for (int i = 0; i < HostParameterCount(); ++i) {
    const HostParameter& row = HostParameters()[i];
    // The pin type is marked as announced in its row yet has no place in the order, so it is left
    // out here by index.
    if (row.announced && row.index != kParamPinType) announced.insert(row.index);
  }
  EXPECT_EQ(ordered, announced);
}

TEST(HostParameters, CountedNamesCarryTheirCounts) {
  char name[280];
  FormatParameterName(*FindHostParameter(kParamCurrentChannel), name, sizeof name);
  EXPECT_STREQ(name, "Current Ch [1-2]");
  FormatParameterName(*FindHostParameter(kParamCurrentBand), name, sizeof name);
  EXPECT_STREQ(name, "Current Band [1-4]");
  FormatParameterName(*FindHostParameter(kParamPrototype), name, sizeof name);
  EXPECT_STREQ(name, "Filter Protorype");
  // Five bytes hold four characters and the terminator: a name too long for the buffer is cut to
  // fit and still ends properly.
  char shortName[5];
  FormatParameterName(*FindHostParameter(kParamMasterGain), shortName, sizeof shortName);
  EXPECT_STREQ(shortName, "Mast");
}

TEST(HostParameters, SlopeListsFollowThePrototype) {
  struct Case {
    std::int32_t prototype;
    std::string texts;
    std::string orders;
  };
  // Each list is flattened with a separator after every entry, so one string comparison checks
  // texts, sequence and length together. Prototypes 3 and -1 must give a count of zero, which
  // leaves both strings empty.
  const Case cases[] = {
      {kLinkwitzRiley, "12 dB/oct|24 dB/oct|36 dB/oct|48 dB/oct|", "2 4 6 8 "},
      {kButterworth, "6 dB/oct|12 dB/oct|18 dB/oct|24 dB/oct|36 dB/oct|48 dB/oct|", "1 2 3 4 6 8 "},
      {kBessel, "12 dB/oct|18 dB/oct|24 dB/oct|", "2 3 4 "},
      {3, "", ""},
      {-1, "", ""},
  };
  for (const Case& c : cases) {
    const ParameterListItems list = ParameterListOf(ParameterList::kSlopes, c.prototype);
    std::string texts, orders;
    for (int i = 0; i < list.count; ++i) {
      texts += std::string(list.items[i].text) + "|";
      orders += std::to_string(list.items[i].value) + " ";
      // The text states the order: 6 dB/oct per order.
      EXPECT_EQ(std::stoi(list.items[i].text), 6 * list.items[i].value);
    }
    EXPECT_EQ(texts, c.texts) << c.prototype;
    EXPECT_EQ(orders, c.orders) << c.prototype;
    EXPECT_LE(list.count, kMaxListEntries);
  }
}

TEST(HostParameters, DefaultsAreThoseOfANewInstance) {
  struct Case {
    std::int32_t index;
    int band;
    int sampleRate;
    double expected;
  };
  // Bands count from 0 here, so band 3 is the fourth. Its frequencies depend on the sample rate:
  // 32000 gives a high frequency of 16000, half the rate, and 22050 gives a low one of 11024, one
  // under its half of 11025.
  const Case cases[] = {
      {kParamBypass, 0, 48000, 0},
      {kParamCurrentChannel, 0, 48000, 1},
      {kParamCurrentBand, 0, 48000, 1},
      {kParamFftFloor, 0, 48000, -80},
      {kParamMasterGain, 0, 48000, 0},
      {kParamLowFrequency, 0, 48000, 15},
      {kParamHighFrequency, 0, 48000, 400},
      {kParamLowFrequency, 1, 48000, 600},
      {kParamHighFrequency, 2, 48000, 9000},
      {kParamFilterKind, 0, 48000, kLowPass},
      {kParamFilterKind, 1, 48000, kBandPass},
      {kParamFilterKind, 3, 48000, kHighPass},
      // Band 4's frequencies stay below the Nyquist rate.
      {kParamHighFrequency, 3, 32000, 16000},
      {kParamLowFrequency, 3, 22050, 11024},
      {kParamSlope, 2, 48000, 4},
      {kParamPrototype, 2, 48000, kLinkwitzRiley},
      {kParamBandActive, 1, 48000, 1},
      {kParamDelay, 1, 48000, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParameterDefault(*FindHostParameter(c.index), 1, c.band, c.sampleRate), c.expected)
        << c.index << " band " << c.band << " at " << c.sampleRate;
  }
}

}  // namespace
}  // namespace trivo
