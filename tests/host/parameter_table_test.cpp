// The host's parameter table decoded from raw announcement records laid out
// byte by byte (address fields are 4 bytes on i386 and 8 on x86_64), and the
// value list replacement of opcode 30.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "host/parameter_table.h"

namespace trivo {
namespace {

// The offsets below hang on this size. The name takes bytes 0 to 279 of a descriptor and the
// record address sits at 296, so the whole is 296 + 4 = 300 bytes or 296 + 8 = 304.
constexpr std::size_t kAddress = sizeof(void*);
// Byte layouts as the host receives them.
constexpr std::size_t kDescriptorSize = kAddress == 4 ? 300 : 304;
constexpr std::size_t kListHeaderSize = kAddress == 4 ? 16 : 24;
// The count ends at byte 12. A 4-byte address follows at once, while an 8-byte one is aligned up
// to 16, which leaves bytes 12 to 15 as padding.
constexpr std::size_t kListEntriesOffset = kAddress == 4 ? 12 : 16;
// 280 bytes of text, the value's address at 280, then 4 further bytes on i386 or 8 on x86_64,
// which the tests leave zero.
constexpr std::size_t kListEntrySize = kAddress == 4 ? 288 : 296;

// An 8-byte aligned byte buffer to build one record in.
class RawRecord {
 public:
  // Rounds up to whole 8-byte words, so 572 bytes take 72 words (576 bytes). All start as zero, so
  // any field a test does not write reads as 0 or as a null address.
  explicit RawRecord(std::size_t size) : words_((size + 7) / 8, 0) {}
  unsigned char* bytes() { return reinterpret_cast<unsigned char*>(words_.data()); }
  void Int(std::size_t offset, std::int32_t v) { std::memcpy(bytes() + offset, &v, 4); }
  void Byte(std::size_t offset, unsigned char v) { bytes()[offset] = v; }
  void Real(std::size_t offset, double v) { std::memcpy(bytes() + offset, &v, 8); }
  // Copies the terminator too. None of these writers checks bounds, so the caller must keep offset
  // plus length within the record.
  void Text(std::size_t offset, const char* text) { std::memcpy(bytes() + offset, text, std::strlen(text) + 1); }
  void Address(std::size_t offset, const void* p) { std::memcpy(bytes() + offset, &p, kAddress); }

 private:
  std::vector<std::uint64_t> words_;
};

// Stores only the address of the record, so the caller must keep that record alive until the table
// has read the descriptor.
RawRecord Descriptor(const char* name, std::int32_t kind, std::int32_t size, std::int32_t index,
                     const void* record) {
  RawRecord d(kDescriptorSize);
  d.Text(0, name);
  d.Byte(280, 1);
  d.Int(284, kind);
  d.Int(288, size);
  d.Int(292, index);
  d.Address(296, record);
  return d;
}

// The maximum comes before the minimum in the record, at 16 and 24. Limits of opposite sign, as in
// the -18 to 18 test, show up a decoder that swaps them.
RawRecord Range(double minimum, double maximum) {
  RawRecord r(32);
  r.Int(0, 1);
  r.Int(4, 32);
  r.Byte(8, 1);
  r.Real(16, maximum);
  r.Real(24, minimum);
  return r;
}

// A list record with its entries; value addresses point into values.
struct RawList {
  RawRecord header{kListHeaderSize};
  // Room for eight entries, so at most eight texts may be passed.
  RawRecord entries{kListEntrySize * 8};
  RawList(const std::vector<const char*>& texts, const std::int32_t* values) {
    header.Int(0, 2);
    header.Int(4, 16);
    header.Int(8, static_cast<std::int32_t>(texts.size()));
    // Points into this object's own entries buffer. A copied RawList would still carry the address
    // of the original's entries.
    header.Address(kListEntriesOffset, entries.bytes());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      entries.Text(i * kListEntrySize, texts[i]);
      // The entry holds the address of its value, not the value, so the array passed in must
      // outlive every announcement of this list.
      entries.Address(i * kListEntrySize + 280, values + i);
    }
  }
};

const kv::ParamDescriptor* AsDescriptor(RawRecord& record) {
  return reinterpret_cast<const kv::ParamDescriptor*>(record.bytes());
}

TEST(ParameterTable, DecodesEveryRecordKindFromRawBytes) {
  ParameterTable table;
  RawRecord gain = Range(-18.0, 18.0);
  RawRecord gainD = Descriptor("Band Gain [dB]", 7, 8, 8, gain.bytes());
  RawRecord onOff(572);
  onOff.Int(0, 4);
  onOff.Int(4, 572);
  onOff.Text(8, "ON");
  // The two texts are 280 bytes apart, so the second starts at 8 + 280 = 288.
  onOff.Text(288, "OFF");
  RawRecord muteD = Descriptor("Mute ", 9, 4, 2, onOff.bytes());
  const std::int32_t kinds[] = {2, 1, 3, 4};
  RawList kindList({"Low Pass", "High Pass", "Band Pass", "All Pass"}, kinds);
  RawRecord kindD = Descriptor("Filter Type", 4, 4, 12, kindList.header.bytes());
  RawRecord locks(40);
  locks.Int(0, 6);
  locks.Int(4, 40);
  locks.Byte(32, 2);
  locks.Int(36, 40);
  RawRecord locksD = Descriptor("Lock Crossover", 15, 12, 20, locks.bytes());
  // A null record address is valid and is expected to decode as kNone, with kind and size still
  // taken from the descriptor.
  RawRecord pinD = Descriptor("Pin Type", 10, 60, 0, nullptr);

  ASSERT_TRUE(table.Announce(1, AsDescriptor(gainD)));
  ASSERT_TRUE(table.Announce(1, AsDescriptor(muteD)));
  ASSERT_TRUE(table.Announce(1, AsDescriptor(kindD)));
  ASSERT_TRUE(table.Announce(1, AsDescriptor(locksD)));
  // The only announcement whose first argument is 0; the entry must keep it as announceWord.
  ASSERT_TRUE(table.Announce(0, AsDescriptor(pinD)));

  const auto& e = table.entries();
  // Stops the test here on a wrong count, since the lines below index entries 0 to 4 directly.
  ASSERT_EQ(e.size(), 5u);
  // Announcement order is kept.
  EXPECT_EQ(e[0].index, 8);
  EXPECT_EQ(e[0].name, "Band Gain [dB]");
  EXPECT_EQ(e[0].kind, 7);
  EXPECT_EQ(e[0].valueSize, 8);
  EXPECT_EQ(e[0].record, ParameterRecord::kRange);
  EXPECT_EQ(e[0].minimum, -18.0);
  EXPECT_EQ(e[0].maximum, 18.0);
  EXPECT_EQ(e[1].name, "Mute ");  // the trailing space is part of the name
  EXPECT_EQ(e[1].record, ParameterRecord::kSwitch);
  EXPECT_EQ(e[1].onText, "ON");
  EXPECT_EQ(e[1].offText, "OFF");
  EXPECT_EQ(e[2].record, ParameterRecord::kList);
  ASSERT_EQ(e[2].list.size(), 4u);
  EXPECT_EQ(e[2].list[2].text, "Band Pass");
  EXPECT_EQ(e[2].list[2].value, 3);
  EXPECT_EQ(e[2].list[3].value, 4);
  EXPECT_EQ(e[3].record, ParameterRecord::kLocks);
  EXPECT_EQ(e[3].valueSize, 12);
  EXPECT_EQ(e[4].record, ParameterRecord::kNone);
  EXPECT_EQ(e[4].announceWord, 0);
  EXPECT_EQ(e[4].valueSize, 60);

  // The lookup ignores the trailing space that the stored name "Mute " keeps, yet it does not
  // accept a mere prefix: "Filter" must not find "Filter Type".
  EXPECT_EQ(table.FindByName("Mute")->index, 2);
  EXPECT_EQ(table.FindByName("Filter Type")->index, 12);
  EXPECT_EQ(table.FindByName("Filter"), nullptr);
  EXPECT_EQ(table.Find(16), nullptr);
}

TEST(ParameterTable, KeepsItsOwnCopyOfEveryText) {
  ParameterTable table;
  const std::int32_t values[] = {2, 4};
  RawList list({"12 dB/oct", "24 dB/oct"}, values);
  RawRecord d = Descriptor("Filter Slope", 4, 4, 13, list.header.bytes());
  table.Announce(1, AsDescriptor(d));
  // The records live only for the callback: spoil them afterwards.
  std::memset(list.entries.bytes(), 0x5A, kListEntrySize * 2);
  // Overwrites just the 280 name bytes. The fill above also hit the value addresses of both
  // entries, so a table that kept pointers instead of values could not give 4 below.
  std::memset(d.bytes(), 0x5A, 280);
  EXPECT_EQ(table.entries()[0].name, "Filter Slope");
  EXPECT_EQ(table.entries()[0].list[1].text, "24 dB/oct");
  EXPECT_EQ(table.entries()[0].list[1].value, 4);
}

TEST(ParameterTable, ReplacesTheValueListOfTheIndexCarried) {
  ParameterTable table;
  const std::int32_t lr[] = {2, 4, 6, 8};
  RawList first({"12 dB/oct", "24 dB/oct", "36 dB/oct", "48 dB/oct"}, lr);
  RawRecord d = Descriptor("Filter Slope", 4, 4, 13, first.header.bytes());
  table.Announce(1, AsDescriptor(d));

  const std::int32_t bessel[] = {2, 3, 4};
  RawList replacement({"12 dB/oct", "18 dB/oct", "24 dB/oct"}, bessel);
  // The replacement descriptor holds only the index and the list address.
  RawRecord only(kDescriptorSize);
  // Name, kind and size stay zero here, so the check on the name below fails if the replacement
  // copies the whole descriptor instead of just the list.
  only.Int(292, 13);
  only.Address(296, replacement.header.bytes());
  ASSERT_TRUE(table.ReplaceValueList(AsDescriptor(only)));
  const ParameterEntry* slope = table.Find(13);
  ASSERT_EQ(slope->list.size(), 3u);
  EXPECT_EQ(slope->list[1].text, "18 dB/oct");
  EXPECT_EQ(slope->list[1].value, 3);
  EXPECT_EQ(slope->name, "Filter Slope");  // the rest of the entry stays

  // A count of 0 with a valid entries address is a proper list, not a damaged one: the call
  // succeeds and clears the three values set before.
  RawList empty({}, bessel);
  only.Address(296, empty.header.bytes());
  ASSERT_TRUE(table.ReplaceValueList(AsDescriptor(only)));
  EXPECT_TRUE(table.Find(13)->list.empty());

  only.Int(292, 12);  // never announced
  EXPECT_FALSE(table.ReplaceValueList(AsDescriptor(only)));
}

TEST(ParameterTable, RefusesDamagedRecordsWithoutReadingBeyondThem) {
  ParameterTable table;
  struct Damage {
    const char* what;
    std::int32_t count;
    bool nullEntries;
  };
  const Damage cases[] = {{"negative count", -1, false},
                          {"huge count", ParameterTable::kMaxListEntries + 1, false},
                          {"entries missing", 2, true}};
  // A damaged list does not make Announce fail. The parameter is still entered, but as kUnknown
  // and with no values.
  for (const Damage& c : cases) {
    RawRecord header(kListHeaderSize);
    header.Int(0, 2);
    header.Int(4, 16);
    header.Int(8, c.count);
    // Any address other than null will do: with the bad counts the entries must not be read at
    // all. The third case leaves it null beside a plausible count of 2, so the address alone is at
    // fault.
    if (!c.nullEntries) header.Address(kListEntriesOffset, header.bytes());
    RawRecord d = Descriptor("Broken", 4, 4, 30, header.bytes());
    ASSERT_TRUE(table.Announce(1, AsDescriptor(d))) << c.what;
    EXPECT_EQ(table.Find(30)->record, ParameterRecord::kUnknown) << c.what;
    EXPECT_TRUE(table.Find(30)->list.empty()) << c.what;
  }
  // A name that fills all 280 bytes without a terminator is cut there.
  RawRecord longName = Descriptor("", 7, 8, 31, nullptr);
  // Descriptor has set byte 280 to 1, so no zero follows the name directly. A plain string read
  // would run on to byte 281 and give 281 characters instead of 280.
  std::memset(longName.bytes(), 'x', 280);
  table.Announce(1, AsDescriptor(longName));
  EXPECT_EQ(table.Find(31)->name, std::string(280, 'x'));
  // A null descriptor is refused with false, unlike a null record address inside a descriptor,
  // which is accepted.
  EXPECT_FALSE(table.Announce(1, nullptr));
}

}  // namespace
}  // namespace trivo
