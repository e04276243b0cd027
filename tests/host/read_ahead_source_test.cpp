// A source read ahead on its own thread gives the source's frames in order,
// whatever the lengths asked and the source's own length around the chunks
// it reads in, and reports the source's end as the source does.
#include "host/read_ahead_source.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Frames k = 0, 1, ... as left k and right -k / 2, given in pieces of at
// most `piece`; Finish fails when `failing` is set.
class CountingSource : public trivo::SignalSource {
 public:
  CountingSource(std::size_t frames, std::size_t piece, bool failing)
      : frames_(frames), piece_(piece), failing_(failing) {}
  std::int32_t sampleRate() const override { return 44100; }
  std::int64_t frames() const override { return static_cast<std::int64_t>(frames_); }
  std::size_t Read(std::size_t count, double* left, double* right) override {
    const std::size_t n = std::min({count, piece_, frames_ - position_});
    for (std::size_t i = 0; i < n; ++i) {
      left[i] = static_cast<double>(position_ + i);
      right[i] = -0.5 * static_cast<double>(position_ + i);
    }
    position_ += n;
    return n;
  }
  bool Finish(std::string* error) override {
    if (failing_) *error = "ends early";
    return !failing_;
  }

 private:
  std::size_t frames_, piece_, position_ = 0;
  bool failing_;
};

struct ReadCase {
  std::size_t frames;  // the source's length
  std::size_t piece;   // the most the source gives at once
  std::size_t ask;     // the most each Read asks for
};

class ReadAheadSourceTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadAheadSourceTest, GivesTheSourcesFramesInOrder) {
  const ReadCase c = GetParam();
  trivo::ReadAheadSource source(std::make_unique<CountingSource>(c.frames, c.piece, false));
  EXPECT_EQ(source.sampleRate(), 44100);
  EXPECT_EQ(source.frames(), static_cast<std::int64_t>(c.frames));
  std::vector<double> left(c.ask), right(c.ask);
  std::size_t total = 0;
  for (;;) {
    const std::size_t got = source.Read(c.ask, left.data(), right.data());
    ASSERT_LE(got, c.ask);
    if (got == 0) break;
    for (std::size_t i = 0; i < got; ++i) {
      ASSERT_EQ(left[i], static_cast<double>(total + i)) << total + i;
      ASSERT_EQ(right[i], -0.5 * static_cast<double>(total + i)) << total + i;
    }
    total += got;
  }
  EXPECT_EQ(total, c.frames);
  EXPECT_EQ(source.Read(c.ask, left.data(), right.data()), 0u);  // the end stays the end
  std::string error;
  EXPECT_TRUE(source.Finish(&error));
}

// Lengths around the 16384-frame chunks and the three of them read ahead.
INSTANTIATE_TEST_SUITE_P(Lengths, ReadAheadSourceTest,
                         ::testing::Values(ReadCase{0, 512, 512}, ReadCase{1, 512, 512},
                                           ReadCase{16383, 512, 512}, ReadCase{16384, 512, 512},
                                           ReadCase{16385, 1000, 333}, ReadCase{3 * 16384, 16384, 4096},
                                           ReadCase{5 * 16384 + 7, 7, 512}, ReadCase{100000, 65536, 65536}));

TEST(ReadAheadSourceEnd, TheSourcesFailureIsReported) {
  trivo::ReadAheadSource source(std::make_unique<CountingSource>(40000, 512, true));
  std::vector<double> left(512), right(512);
  while (source.Read(512, left.data(), right.data()) > 0) {
  }
  std::string error;
  EXPECT_FALSE(source.Finish(&error));
  EXPECT_EQ(error, "ends early");
}

TEST(ReadAheadSourceEnd, FinishingBeforeTheEndStopsTheReading) {
  trivo::ReadAheadSource source(std::make_unique<CountingSource>(1000000, 512, false));
  std::vector<double> left(512), right(512);
  ASSERT_EQ(source.Read(512, left.data(), right.data()), 512u);
  std::string error;
  EXPECT_TRUE(source.Finish(&error));  // returns: the reading thread has stopped
}

}  // namespace
