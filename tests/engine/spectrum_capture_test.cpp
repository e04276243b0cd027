// The band history's hand-over: after every block the reader sees the last
// 8192 samples appended, scaled, oldest first, with zeros before the first;
// a history once taken holds still while later blocks are appended; Clear
// and copies publish like a block.
#include "engine/spectrum_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace trivo::test {
namespace {

constexpr double kScale = 0.25;

// Samples numbered from 1 across the whole stream, so every position of the
// history tells which sample landed there.
std::vector<double> StreamPart(int first, int n) {
  std::vector<double> x(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] = first + i;
  return x;
}

// The history from its definition: the last 8192 of `appended` samples,
// scaled, zeros before sample 1.
std::vector<double> ExpectedHistory(int appended) {
  std::vector<double> h(kSpectrumHistoryLength, 0.0);
  for (int i = 0; i < kSpectrumHistoryLength; ++i) {
    const int sample = appended - (kSpectrumHistoryLength - 1 - i);
    if (sample >= 1) h[static_cast<std::size_t>(i)] = sample * kScale;
  }
  return h;
}

std::vector<double> Copy(const double* history) {
  return std::vector<double>(history, history + kSpectrumHistoryLength);
}

struct BlockCase {
  const char* name;
  std::vector<int> lengths;
};

class SpectrumCaptureBlocks : public ::testing::TestWithParam<BlockCase> {};

TEST_P(SpectrumCaptureBlocks, ReaderSeesTheLast8192SamplesAfterEveryBlock) {
  auto capture = std::make_unique<SpectrumCapture>();
  int appended = 0;
  for (int n : GetParam().lengths) {
    SCOPED_TRACE(testing::Message() << "after " << appended << " samples, block of " << n);
    const std::vector<double> block = StreamPart(appended + 1, std::max(n, 0));
    capture->Append(block.data(), kScale, n);
    appended += std::max(n, 0);
    ASSERT_EQ(Copy(capture->LatestHistory()), ExpectedHistory(appended));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, SpectrumCaptureBlocks,
    ::testing::Values(BlockCase{"SingleSamples", {1, 1, 1, 1, 1}},
                      BlockCase{"ShortBlocksOverrunTheHistory", {3000, 3000, 3000, 3000}},
                      BlockCase{"ExactlyOneHistory", {8192, 8192}},
                      BlockCase{"LongBlockKeepsItsLastSamples", {10000, 7, 10000}},
                      BlockCase{"EmptyBlocksChangeNothing", {100, 0, 50, 0, 0, 8100}},
                      BlockCase{"NegativeCountChangesNothing", {64, -5, 64}},
                      BlockCase{"BlockOneShortOfAHistory", {5, 8191, 8191}}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST(SpectrumCaptureTest, TakenHistoryHoldsStillWhileBlocksArrive) {
  auto capture = std::make_unique<SpectrumCapture>();
  const std::vector<double> first = StreamPart(1, 500);
  capture->Append(first.data(), kScale, 500);
  const double* taken = capture->LatestHistory();
  const std::vector<double> seen = Copy(taken);

  // More blocks than there are spare histories: none may land in the taken one.
  int appended = 500;
  for (int k = 0; k < 5; ++k) {
    const std::vector<double> block = StreamPart(appended + 1, 300);
    capture->Append(block.data(), kScale, 300);
    appended += 300;
    ASSERT_EQ(Copy(taken), seen) << "block " << k;
  }
  EXPECT_EQ(Copy(capture->LatestHistory()), ExpectedHistory(appended));
}

TEST(SpectrumCaptureTest, RepeatedTakesWithoutNewBlocksKeepTheNewest) {
  auto capture = std::make_unique<SpectrumCapture>();
  const std::vector<double> block = StreamPart(1, 40);
  capture->Append(block.data(), kScale, 40);
  for (int k = 0; k < 4; ++k) ASSERT_EQ(Copy(capture->LatestHistory()), ExpectedHistory(40)) << k;
}

TEST(SpectrumCaptureTest, ClearPublishesZerosAndTheNextBlockBuildsOnThem) {
  auto capture = std::make_unique<SpectrumCapture>();
  const std::vector<double> loud = StreamPart(1, kSpectrumHistoryLength);
  capture->Append(loud.data(), kScale, kSpectrumHistoryLength);
  capture->LatestHistory();  // the reader holds the loud history
  capture->Clear();
  EXPECT_EQ(Copy(capture->LatestHistory()), ExpectedHistory(0));

  const std::vector<double> block = StreamPart(1, 30);
  capture->Append(block.data(), kScale, 30);
  EXPECT_EQ(Copy(capture->LatestHistory()), ExpectedHistory(30));
}

TEST(SpectrumCaptureTest, CopiesCarryTheNewestHistory) {
  auto source = std::make_unique<SpectrumCapture>();
  const std::vector<double> block = StreamPart(1, 700);
  source->Append(block.data(), kScale, 700);

  auto constructed = std::make_unique<SpectrumCapture>(*source);
  EXPECT_EQ(Copy(constructed->LatestHistory()), ExpectedHistory(700));

  auto assigned = std::make_unique<SpectrumCapture>();
  assigned->LatestHistory();  // its reader holds the zeros
  *assigned = *source;
  EXPECT_EQ(Copy(assigned->LatestHistory()), ExpectedHistory(700));

  // Each goes on from there on its own.
  const std::vector<double> next = StreamPart(701, 100);
  assigned->Append(next.data(), kScale, 100);
  EXPECT_EQ(Copy(assigned->LatestHistory()), ExpectedHistory(800));
  EXPECT_EQ(Copy(source->LatestHistory()), ExpectedHistory(700));
}

}  // namespace
}  // namespace trivo::test
