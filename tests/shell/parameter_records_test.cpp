// Every announced record decoded from its raw bytes at the host's offsets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "support/loaded_effect.h"
#include "support/raw_layout.h"

namespace shell_test {
namespace {

// Selects the layout by which the record behind a descriptor is decoded; kNone means that the
// descriptor's record address is zero.
enum class Rec { kNone, kRange, kSwitch, kList, kLock };

using Entries = std::vector<std::pair<std::string, std::int32_t>>;

// One row per announced parameter. maximum and minimum are compared for kRange rows only and
// entries for kList rows only, so the other rows fill them with 0 and {}.
struct ExpectedParameter {
  std::int32_t index;
  const char* name;
  std::int32_t kind;
  std::int32_t size;
  Rec record;
  double maximum;
  double minimum;
  Entries entries;
};

// The list for prototype 0. A value is the slope in dB per octave divided by 6, so 24 dB/oct is
// stored as 4; the odd values 1 and 3 are absent here but present for prototype 1.
const Entries kLinkwitzRileySlopes = {
    {"12 dB/oct", 2}, {"24 dB/oct", 4}, {"36 dB/oct", 6}, {"48 dB/oct", 8}};
const Entries kButterworthSlopes = {{"6 dB/oct", 1},  {"12 dB/oct", 2}, {"18 dB/oct", 3},
                                    {"24 dB/oct", 4}, {"36 dB/oct", 6}, {"48 dB/oct", 8}};
const Entries kBesselSlopes = {{"12 dB/oct", 2}, {"18 dB/oct", 3}, {"24 dB/oct", 4}};

// In announcement order.
const std::vector<ExpectedParameter> kExpected = {
    {18, "FFT Out Range (Lim Inf)", 4, 4, Rec::kRange, 0, -200, {}},
    {14, "Invert Phase", 9, 4, Rec::kSwitch, 0, 0, {}},
    {15, "Band Delay [sample]", 4, 4, Rec::kRange, 65536, 0, {}},
    {13, "Filter Slope", 4, 4, Rec::kList, 0, 0, kLinkwitzRileySlopes},
    {12,
     "Filter Type",
     4,
     4,
     Rec::kList,
     0,
     0,
     {{"Low Pass", 2}, {"High Pass", 1}, {"Band Pass", 3}, {"All Pass", 4}}},
    {11,
     "Filter Protorype",
     4,
     4,
     Rec::kList,
     0,
     0,
     {{"Bessel", 2}, {"Butterworth", 1}, {"Linkwitz-Riley", 0}}},
    {8, "Band Gain [dB]", 7, 8, Rec::kRange, 18, -18, {}},
    {10, "High freq [Hz]", 7, 8, Rec::kRange, 22000, 5, {}},
    {9, "Low freq [Hz]", 7, 8, Rec::kRange, 22000, 5, {}},
    {19, "Activate Band", 9, 4, Rec::kSwitch, 0, 0, {}},
    {7, "Current Band [1-4]", 4, 4, Rec::kRange, 4, 1, {}},
    {20, "Lock Crossover", 15, 12, Rec::kLock, 0, 0, {}},
    {6, "Mute All Band", 9, 4, Rec::kSwitch, 0, 0, {}},
    {5, "Master Gain Ch [dB]", 7, 8, Rec::kRange, 10, -10, {}},
    {4, "Current Ch [1-2]", 4, 4, Rec::kRange, 2, 1, {}},
    {3, "Link Channel", 9, 4, Rec::kSwitch, 0, 0, {}},
    {2, "Mute ", 9, 4, Rec::kSwitch, 0, 0, {}},
    {1, "Bypass", 9, 4, Rec::kSwitch, 0, 0, {}},
    {0, "Pin Type", 10, 60, Rec::kNone, 0, 0, {}},
};

// Tests a half-open range, so the byte at to is not looked at and adjacent fields can share a
// bound. It indexes without a bounds check; the record branches below assert the size first.
bool AllZero(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

// A zero-terminated text at offset, zero-filled up to its field's end.
void ExpectText(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t width,
                const std::string& text) {
  // Reads up to the first zero byte, so a longer or shorter text differs here. The next check
  // starts at the expected terminator: for "ON" in 280 bytes it covers bytes 2 to 279, which also
  // exposes leftovers behind the text.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + offset)), text);
  EXPECT_TRUE(AllZero(bytes, offset + text.size(), offset + width)) << "after \"" << text << '"';
}

Entries EntriesOf(const HostCall& call) {
  Entries out;
  for (const ListEntryCopy& e : call.entries) out.emplace_back(e.text, e.value);
  return out;
}

class Announcement : public LoadedEffect {
 protected:
  std::vector<HostCall> Announce() {
    host.Clear();
    effect->RegisterParameters();
    return host.calls;
  }
  // Compares the opcode first, so the descriptors of other calls are not decoded. The pointer
  // leads into calls, so the caller must keep that vector in a variable; null means the index was
  // not announced.
  const HostCall* AnnouncementOf(const std::vector<HostCall>& calls, std::int32_t index) {
    for (const HostCall& c : calls) {
      if (c.opcode == 27 && Int32At(c.descriptor.data(), kDescIndex) == index) return &c;
    }
    return nullptr;
  }
};

TEST_F(Announcement, EveryRecordByteForByte) {
  const std::vector<HostCall> calls = Announce();
  ASSERT_EQ(calls.size(), kExpected.size());
  const std::int32_t* table = effect->valueTable().values;

  for (std::size_t i = 0; i < kExpected.size(); ++i) {
    const ExpectedParameter& e = kExpected[i];
    const HostCall& call = calls[i];
    SCOPED_TRACE(testing::Message() << "parameter " << e.index);
    ASSERT_EQ(call.opcode, 27);
    // Parameter 0, the last row, is the exception: a is 0 for it and 1 for the others.
    EXPECT_EQ(call.a, e.index == 0 ? 0 : 1);
    const std::vector<std::uint8_t>& d = call.descriptor;
    ExpectText(d, kDescName, 280, e.name);
    EXPECT_EQ(d[kDescOne], 1);
    EXPECT_TRUE(AllZero(d, kDescOne + 1, kDescKind));
    EXPECT_EQ(Int32At(d.data(), kDescKind), e.kind);
    EXPECT_EQ(Int32At(d.data(), kDescSize), e.size);
    EXPECT_EQ(Int32At(d.data(), kDescIndex), e.index);

    const std::vector<std::uint8_t>& r = call.record;
    switch (e.record) {
      case Rec::kNone:
        EXPECT_EQ(AddressAt(d.data(), kDescRecord), 0u);
        break;
      case Rec::kRange:
        ASSERT_EQ(r.size(), kRangeBytes);
        EXPECT_EQ(Int32At(r.data(), 0), 1);
        EXPECT_EQ(Int32At(r.data(), 4), 32);
        EXPECT_EQ(r[8], 1);
        EXPECT_TRUE(AllZero(r, 9, 16));
        EXPECT_EQ(DoubleAt(r.data(), 16), e.maximum);
        EXPECT_EQ(DoubleAt(r.data(), 24), e.minimum);
        break;
      case Rec::kSwitch:
        ASSERT_EQ(r.size(), kSwitchBytes);
        EXPECT_EQ(Int32At(r.data(), 0), 4);
        EXPECT_EQ(Int32At(r.data(), 4), 572);
        ExpectText(r, kSwitchOn, 280, "ON");
        ExpectText(r, kSwitchOff, 284, "OFF");
        break;
      case Rec::kLock:
        ASSERT_EQ(r.size(), kLockBytes);
        EXPECT_EQ(Int32At(r.data(), 0), 6);
        EXPECT_EQ(Int32At(r.data(), 4), 40);
        EXPECT_TRUE(AllZero(r, 8, 32)) << "int 0, byte 0 and an empty text";
        EXPECT_EQ(r[32], 2);
        EXPECT_TRUE(AllZero(r, 33, 36));
        EXPECT_EQ(Int32At(r.data(), 36), 40);
        break;
      case Rec::kList:
        ASSERT_EQ(r.size(), kListBytes);
        EXPECT_EQ(Int32At(r.data(), 0), 2);
        EXPECT_EQ(Int32At(r.data(), 4), 16);
        EXPECT_EQ(Int32At(r.data(), kListCount), static_cast<std::int32_t>(e.entries.size()));
        EXPECT_EQ(EntriesOf(call), e.entries);
        // The comparison above looks at texts and values alone. This loop requires each address to
        // lie in the 13 integers of this instance's own table, so a value kept elsewhere fails
        // even if it is the right one.
        for (const ListEntryCopy& entry : call.entries) {
          EXPECT_GE(entry.valueAddress, reinterpret_cast<std::uintptr_t>(table));
          EXPECT_LT(entry.valueAddress, reinterpret_cast<std::uintptr_t>(table + 13))
              << entry.text << " points into the instance's value table";
        }
        break;
    }
  }
}

// The lists need 4 + 3 + 6 = 13 values: filter types 1 to 4, prototypes 0 to 2 and slopes 1, 2, 3,
// 4, 6, 8. The record test checks only that addresses fall inside the table, so the order of the
// slots is fixed here.
TEST_F(Announcement, ValueTableHoldsItsThirteenValues) {
  const std::vector<std::int32_t> values(effect->valueTable().values,
                                         effect->valueTable().values + 13);
  EXPECT_EQ(values, (std::vector<std::int32_t>{2, 1, 4, 3, 0, 1, 2, 1, 2, 3, 4, 6, 8}));
}

struct SlopeCase {
  std::int32_t prototype;
  const Entries* entries;
};

TEST_F(Announcement, SlopeListFollowsTheCurrentBandsPrototype) {
  const Entries kEmpty;
  // Prototype 0 comes last because a fresh instance already announces its list; this way each row
  // is a real change. 7 is no entry of the prototype list and must give an empty slope list.
  const SlopeCase cases[] = {
      {1, &kButterworthSlopes}, {2, &kBesselSlopes}, {7, &kEmpty}, {0, &kLinkwitzRileySlopes}};
  for (const SlopeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "prototype " << c.prototype);
    host.Clear();
    effect->SetParameter(11, &c.prototype, 0);

    // The replacement: a = 16, a descriptor of index 13 and the list only,
    // sent before the notice for parameter 11.
    std::size_t replacement = host.calls.size();
    // The log's size stands for not found. The loop keeps the first opcode 30 and the last notice
    // for 11.
    std::size_t notice = host.calls.size();
    for (std::size_t i = 0; i < host.calls.size(); ++i) {
      if (host.calls[i].opcode == 30 && replacement == host.calls.size()) replacement = i;
      if (host.calls[i].opcode == 29 && host.calls[i].a == 11) notice = i;
    }
    ASSERT_LT(replacement, host.calls.size());
    ASSERT_LT(notice, host.calls.size());
    EXPECT_LT(replacement, notice);
    const HostCall& r = host.calls[replacement];
    EXPECT_EQ(r.a, 16);
    EXPECT_EQ(Int32At(r.descriptor.data(), kDescIndex), 13);
    EXPECT_NE(AddressAt(r.descriptor.data(), kDescRecord), 0u);
    EXPECT_TRUE(AllZero(r.descriptor, 0, kDescIndex)) << "name, kind and size are zero";
    EXPECT_EQ(EntriesOf(r), *c.entries);

    // Announce refills host.calls, so r must not be used after this. A full registration has to
    // carry the same list as the replacement did.
    const std::vector<HostCall> announcement = Announce();
    const HostCall* announced = AnnouncementOf(announcement, 13);
    ASSERT_NE(announced, nullptr);
    EXPECT_EQ(EntriesOf(*announced), *c.entries);
  }
}

TEST_F(Announcement, BandChangeSendsTheNewBandsSlopeListBeforeItsSlope) {
  const std::int32_t band2 = 2, band1 = 1, bessel = 2;
  // Gives band 2 the Bessel prototype and goes back to band 1, which keeps its own. After the log
  // is cleared, the second move to band 2 is the one recorded.
  effect->SetParameter(7, &band2, 0);
  effect->SetParameter(11, &bessel, 0);
  effect->SetParameter(7, &band1, 0);
  host.Clear();
  effect->SetParameter(7, &band2, 0);

  std::vector<std::int32_t> sequence;  // notice indices, 30 marked as -30
  const HostCall* replacement = nullptr;
  for (const HostCall& c : host.calls) {
    if (c.opcode == 29) sequence.push_back(static_cast<std::int32_t>(c.a));
    if (c.opcode == 30) {
      sequence.push_back(-30);
      replacement = &c;
    }
  }
  // Comparing the whole sequence also proves that exactly one replacement was sent. It sits right
  // before notice 13, so the host has band 2's list when it hears about band 2's slope.
  EXPECT_EQ(sequence, (std::vector<std::int32_t>{7, 8, 9, 10, 11, 12, 15, 14, 19, -30, 13}));
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(EntriesOf(*replacement), kBesselSlopes);
}

}  // namespace
}  // namespace shell_test
