// The stored state: the bytes an effect writes with opcode 13 come back with
// opcode 14 in the same order, through a file as the program keeps it; a
// short or long stored state is detected and never leaves bytes undefined.
#include <gtest/gtest.h>

#include <cstring>

#include "host/program_session.h"
#include "host/state_stream.h"
#include "support/host_test_support.h"
#include "tests/host/fake_effect/fake_protocol.h"

namespace trivo {
namespace {

// The reader is given the writer's own bytes, so a size or order error on either side shows as a
// wrong value.
TEST(StateStream, ItemsComeBackInOrderAndShortReadsAreZeroFilled) {
  StateStream stream;
  stream.BeginWriting();
  const std::int32_t first = 0x11223344;
  const double second = -2.5;
  ASSERT_TRUE(stream.Write(4, &first));
  ASSERT_TRUE(stream.Write(8, &second));
  // A negative count and a null source are refused and must append nothing: the size below is
  // still 4 + 8 = 12.
  EXPECT_FALSE(stream.Write(-1, &first));
  EXPECT_FALSE(stream.Write(4, nullptr));
  ASSERT_EQ(stream.bytes().size(), 12u);
  // The low byte of 0x11223344 comes first, so the item is stored little-endian.
  EXPECT_EQ(stream.bytes()[0], 0x44);  // as the effect's memory holds it

  stream.BeginReading(stream.bytes());
  std::int32_t a = 0;
  double b = 0;
  ASSERT_TRUE(stream.Read(4, &a));
  ASSERT_TRUE(stream.Read(8, &b));
  EXPECT_EQ(a, first);
  EXPECT_EQ(b, second);

  // Three bytes are stored and six asked for: Read reports false, yet still delivers 1, 2, 3 and
  // fills the rest with zeros. The 0xEE pattern makes any byte that Read leaves untouched visible.
  stream.BeginReading({1, 2, 3});
  unsigned char buffer[6];
  std::memset(buffer, 0xEE, sizeof buffer);
  EXPECT_FALSE(stream.Read(6, buffer));
  const unsigned char expected[6] = {1, 2, 3, 0, 0, 0};
  EXPECT_EQ(std::memcmp(buffer, expected, 6), 0);
  EXPECT_EQ(stream.shortfall(), 3u);
  EXPECT_EQ(stream.bytesRead(), 3u);
}

TEST(StateStream, RoundTripThroughAStateFile) {
  testing::ScratchDirectory dir;
  const std::string path = dir.File("fake.state");
  {
    // This session lives only inside the block, so the values checked later can have come only
    // through the file.
    auto fake = testing::OpenFake();
    const std::int32_t mode = 3;
    const double gain = -7.25;
    const std::int32_t locks[3] = {1, 0, 1};
    fake.session->SetParameter(fake::kMode, &mode);
    fake.session->SetParameter(fake::kGain, &gain);
    fake.session->SetParameter(fake::kLocks, locks);
    std::string error;
    ASSERT_TRUE(WriteStateFile(path, fake.session->SaveState(), &error)) << error;
  }
  std::vector<std::uint8_t> stored;
  std::string error;
  ASSERT_TRUE(ReadStateFile(path, &stored, &error)) << error;
  // The size is 4 for mode, 8 for gain and 3 * 4 for locks, 24 bytes in all.
  ASSERT_EQ(stored.size(), static_cast<std::size_t>(fake::kStateBytes));
  // Little-endian items in the order written: mode, gain, locks.
  EXPECT_EQ(stored[0], 3);
  double gainBytes;
  // The gain starts at offset 4, which need not be aligned for a double, so its bytes are copied
  // out and not read through a cast pointer.
  std::memcpy(&gainBytes, stored.data() + 4, 8);
  EXPECT_EQ(gainBytes, -7.25);

  auto fresh = testing::OpenFake();
  const StateLoadResult loaded = fresh.session->LoadState(stored);
  EXPECT_TRUE(loaded.exact());
  // Mode and gain start at zero, which differs from the stored 3 and -7.25, so a GetParameter that
  // wrote nothing would fail the checks.
  std::int32_t mode = 0, locks[3] = {};
  double gain = 0;
  fresh.session->GetParameter(fake::kMode, &mode);
  fresh.session->GetParameter(fake::kGain, &gain);
  fresh.session->GetParameter(fake::kLocks, locks);
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(gain, -7.25);
  EXPECT_EQ(locks[0], 1);
  EXPECT_EQ(locks[1], 0);
  EXPECT_EQ(locks[2], 1);
}

TEST(StateStream, AStateOfTheWrongSizeIsReported) {
  struct Case {
    std::size_t size;
    std::size_t shortfall, left;
  };
  // Measured against the 24 bytes the effect reads: 10 stored leave 14 missing, none leave 24
  // missing, and 30 leave 6 unread.
  const Case cases[] = {{10, 14, 0}, {0, 24, 0}, {30, 0, 6}};
  for (const Case& c : cases) {
    // Each size gets its own session, so no case starts from what an earlier load left behind.
    auto fake = testing::OpenFake();
    const StateLoadResult loaded = fake.session->LoadState(std::vector<std::uint8_t>(c.size, 0));
    EXPECT_FALSE(loaded.exact()) << c.size;
    EXPECT_EQ(loaded.shortfall, c.shortfall) << c.size;
    EXPECT_EQ(loaded.bytesLeft, c.left) << c.size;
  }
}

}  // namespace
}  // namespace trivo
