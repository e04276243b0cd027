/*
 * Calls the effect's exported functions directly and checks what they write, return and ask of the
 * host. The construction tests create a RecordingHost, set its answers where needed, and only then
 * call LoadEffect, because the host is questioned during construction. The last test reads the
 * loaded object as raw bytes, which ties the order and size of its base fields to what a host
 * expects.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "resources/library_module.h"
#include "support/loaded_effect.h"
#include "support/raw_layout.h"

namespace shell_test {
namespace {

// Fill pattern for the record: a word that still holds it after the call was not written.
constexpr std::int32_t kUntouched = 0x5A5A5A5A;

TEST(DefProps, NameValueAndPinCountsWithARecord) {
  char name[16];
  // Filled beyond the 12 name bytes, so that a write past the limit would show at name[12].
  std::memset(name, 'x', sizeof name);
  std::int32_t value = 0;
  std::int32_t record[6] = {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched};
  KVZOLTDefProps(name, &value, record);

  // Ten characters and two zeros: the rest of the 12 bytes must be cleared, not left as 'x'.
  const char expected[12] = {'4', 'w', 'a', 'y', ' ', 'T', 'R', 'I', 'V', 'O', 0, 0};
  EXPECT_EQ(std::memcmp(name, expected, 12), 0);
  EXPECT_EQ(name[12], 'x') << "the name is limited to 12 bytes";
  EXPECT_EQ(value, 75);
  EXPECT_EQ(record[0], 2);
  EXPECT_EQ(record[1], 8);
  EXPECT_EQ(record[2], kUntouched) << "word 2 is left alone";
  EXPECT_EQ(record[3], 7);
  EXPECT_EQ(record[4], 1);
  EXPECT_EQ(record[5], kUntouched);
}

TEST(DefProps, WithoutARecordWritesOnlyNameAndValue) {
  char name[12] = {};
  std::int32_t value = 0;
  KVZOLTDefProps(name, &value, nullptr);
  EXPECT_STREQ(name, "4way TRIVO");
  EXPECT_EQ(value, 75);
}

TEST(UnLoad, NullInstanceReturnsOne) { EXPECT_EQ(UnLoadEffect(nullptr), 1); }

// No effect is created here, so loading the image alone must have set the handle.
TEST(ModuleHandle, IsStoredWhenTheImageIsLoaded) {
  EXPECT_NE(trivo::LibraryModuleHandle(), nullptr);
}

// Construction asks block size, sample rate and integer width in this order,
// and takes full scale from the width.
struct FullScaleCase {
  std::int32_t widthAnswer;
  double fullScale;
};

class Construction : public ::testing::TestWithParam<FullScaleCase> {};

TEST_P(Construction, AsksTheHostInOrderAndTakesFullScale) {
  RecordingHost host;
  host.integerWidthAnswer = GetParam().widthAnswer;
  host.blockSize = 256;
  kv::KVEffect* loaded = LoadEffect(&TestCallback, 77, nullptr);
  ASSERT_NE(loaded, nullptr);
  auto* effect = static_cast<trivo::PlugIn*>(loaded);

  // Guards the indexing below; further calls after the third are allowed.
  ASSERT_GE(host.calls.size(), 3u);
  EXPECT_EQ(host.calls[0].opcode, 11);
  EXPECT_EQ(host.calls[0].a, 0);
  EXPECT_EQ(host.calls[0].b, 1);
  EXPECT_EQ(host.calls[1].opcode, 11);
  EXPECT_EQ(host.calls[1].a, 1);
  EXPECT_EQ(host.calls[1].b, 1);
  EXPECT_EQ(host.calls[2].opcode, 17);
  EXPECT_EQ(host.calls[2].a, 1);
  EXPECT_EQ(host.calls[2].b, 0);
  EXPECT_EQ(effect->crossover().fullScale(), GetParam().fullScale);
  // The test sets no rate, so 48000 is the recording host's preset answer, whereas the block size
  // of 256 was set above.
  EXPECT_EQ(effect->crossover().sampleRate(), 48000);
  EXPECT_EQ(effect->blockSize(), 256);
  EXPECT_EQ(UnLoadEffect(loaded), 1);
}

// Answer 2 expects 2^31 - 256 = 2147483392; answers 1 and 0 both expect 2^15 = 32768.
INSTANTIATE_TEST_SUITE_P(IntegerWidths, Construction,
                         ::testing::Values(FullScaleCase{2, 2147483392.0},
                                           FullScaleCase{1, 32768.0}, FullScaleCase{0, 32768.0}));

// The base fields as the host reads them at their offsets.
TEST(Construction, BaseFieldsAtTheirOffsets) {
  RecordingHost host;
  int parent = 0;
  kv::KVEffect* loaded = LoadEffect(&TestCallback, 0x1234567, &parent);
  ASSERT_NE(loaded, nullptr);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(loaded);
  const std::size_t word = sizeof(void*);
  // vtable, callback, three words, byte, host value, two words, parent, word 2
  const std::size_t callbackAt = word;
  // Two pointers and three 32-bit words come first: 2 * 8 + 12 = 28 with 8-byte pointers, 2 * 4 +
  // 12 = 20 with 4-byte ones.
  const std::size_t byteAt = word * 2 + 12;
  // The single byte takes up four, because the 32-bit value after it must be aligned.
  const std::size_t hostValueAt = byteAt + 4;
  const std::size_t zeroWordsAt = hostValueAt + 4;
  // Rounds up to pointer alignment. With 8-byte pointers the zero words start at 36 and end at 44,
  // so the parent pointer lies at 48 and the last word at 56; with 4-byte pointers nothing is
  // skipped and they lie at 36 and 40.
  const std::size_t parentAt = (zeroWordsAt + 8 + word - 1) / word * word;
  const std::size_t twoAt = parentAt + word;
  EXPECT_EQ(AddressAt(bytes, callbackAt), reinterpret_cast<std::uintptr_t>(&TestCallback));
  EXPECT_EQ(bytes[byteAt], 0);
  EXPECT_EQ(Int32At(bytes, hostValueAt), 0x1234567);
  EXPECT_EQ(Int32At(bytes, zeroWordsAt), 0);
  EXPECT_EQ(Int32At(bytes, zeroWordsAt + 4), 0);
  EXPECT_EQ(AddressAt(bytes, parentAt), reinterpret_cast<std::uintptr_t>(&parent));
  EXPECT_EQ(Int32At(bytes, twoAt), 2);
  UnLoadEffect(loaded);
}

}  // namespace
}  // namespace shell_test
