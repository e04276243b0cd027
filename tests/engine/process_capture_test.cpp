// The spectrum capture: each band's history holds its last 8192 output
// samples scaled by 1/fullScale, oldest first, and a reader on another thread
// only ever sees whole histories that Process published.
#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/process_rig.h"

namespace trivo::test {
namespace {

std::vector<double> Counting(int n, double start) {
  std::vector<double> x(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] = start + i;
  return x;
}

TEST(ProcessCaptureTest, LongBlockFillsTheHistoryWithItsLast8192Samples) {
  constexpr int n = 10000;
  ProcessRig rig;
  rig.Allocate(n);
  PinBank pins(n);
  pins.SetOutputCount(n);
  pins.SetInput(0, Counting(n, 1.0));
  rig.settings().channels[0].bands[3].gainLinear = 4.0;
  Process(rig, pins);
  const double* history = rig.band(0, 3).capture.LatestHistory();
  for (int i = 0; i < kSpectrumHistoryLength; ++i) {
    ASSERT_EQ(history[i], 4.0 * (1.0 + (n - kSpectrumHistoryLength) + i) / kRigFullScale) << i;
  }
}

TEST(ProcessCaptureTest, ShortBlocksShiftTheHistoryLeft) {
  constexpr int n = 3000;  // three blocks overrun the history by 808 samples
  ProcessRig rig;
  rig.Allocate(n);
  PinBank pins(n);
  pins.SetOutputCount(n);
  for (int k = 0; k < 3; ++k) {
    pins.SetInput(1, Counting(n, 1.0 + k * n));
    Process(rig, pins);
  }
  const double* history = rig.band(1, 0).capture.LatestHistory();
  const int first = 3 * n - kSpectrumHistoryLength + 1;  // value of the oldest sample kept
  for (int i = 0; i < kSpectrumHistoryLength; ++i) ASSERT_EQ(history[i], (first + i) / kRigFullScale) << i;
}

TEST(ProcessCaptureTest, UnwantedSpectrumIsLeftAloneAndStartsFromSilenceWhenWantedAgain) {
  constexpr int n = 1000;
  ProcessRig rig, always;  // the same blocks, one rig always capturing
  rig.Allocate(n);
  always.Allocate(n);
  PinBank pins(n), alwaysPins(n);
  pins.SetOutputCount(n);
  alwaysPins.SetOutputCount(n);
  auto block = [&](int k) {
    pins.SetInput(0, Counting(n, 1.0 + k * n));
    alwaysPins.SetInput(0, Counting(n, 1.0 + k * n));
    Process(rig, pins);
    Process(always, alwaysPins);
    for (int p = 0; p < 8; ++p) ASSERT_EQ(pins.Output(p, n), alwaysPins.Output(p, n)) << "block " << k;
  };
  block(0);
  const double* first = rig.band(0, 2).capture.LatestHistory();
  const std::vector<double> kept(first, first + kSpectrumHistoryLength);
  rig.settings().spectrumWanted = 0;
  block(1);
  block(2);
  const double* unwanted = rig.band(0, 2).capture.LatestHistory();
  EXPECT_EQ(std::vector<double>(unwanted, unwanted + kSpectrumHistoryLength), kept);
  rig.settings().spectrumWanted = 1;
  block(3);
  for (int b = 0; b < kBandCount; ++b) {
    SCOPED_TRACE(b);
    const double* history = rig.band(0, b).capture.LatestHistory();
    const double* full = always.band(0, b).capture.LatestHistory();
    for (int i = 0; i < kSpectrumHistoryLength - n; ++i) ASSERT_EQ(history[i], 0.0) << i;
    for (int i = kSpectrumHistoryLength - n; i < kSpectrumHistoryLength; ++i) ASSERT_EQ(history[i], full[i]) << i;
  }
}

TEST(ProcessCaptureTest, EmptyBlockLeavesHistoriesAndOutputsUnchanged) {
  constexpr int n = 16;
  ProcessRig rig;
  rig.Allocate(n);
  rig.SetDelay(0, 1, 5);
  PinBank pins(n);
  pins.SetOutputCount(n);
  pins.SetInput(0, Counting(n, 10.0));
  pins.SetInput(1, Counting(n, -10.0));
  Process(rig, pins);

  std::vector<std::vector<double>> histories, outputs;
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) {
      const double* h = rig.band(c, b).capture.LatestHistory();
      histories.emplace_back(h, h + kSpectrumHistoryLength);
      outputs.push_back(pins.OutputWithGuard(4 * c + b));
    }
  }
  std::vector<double> line(rig.band(0, 1).delayLine, rig.band(0, 1).delayLine + 5);

  pins.SetInput(0, {});
  pins.SetInput(1, {});
  pins.SetOutputCount(0);
  Process(rig, pins);
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) {
      const double* h = rig.band(c, b).capture.LatestHistory();
      EXPECT_EQ(std::vector<double>(h, h + kSpectrumHistoryLength), histories[static_cast<std::size_t>(4 * c + b)]);
      EXPECT_EQ(pins.OutputWithGuard(4 * c + b), outputs[static_cast<std::size_t>(4 * c + b)]);
    }
  }
  EXPECT_EQ(std::vector<double>(rig.band(0, 1).delayLine, rig.band(0, 1).delayLine + 5), line);
}

// Block k (from 1) has kConcurrentLengths[k % size] samples, every one of them
// k x full scale on the left and -k on the right, so a history that Process
// published reads, from its end back: block k's samples, block k-1's, and so
// on, cut only at the history's start, zeros before block 1.
constexpr int kConcurrentLengths[] = {64, 1, 3000, 10000, 7, 500, 8192, 333, 8191};
constexpr int kConcurrentLengthCount = sizeof(kConcurrentLengths) / sizeof(kConcurrentLengths[0]);
constexpr int kConcurrentBlocks = 2000;
constexpr int kConcurrentCapacity = 10000;

int ConcurrentLength(int block) { return kConcurrentLengths[block % kConcurrentLengthCount]; }

// Empty when `history` is one that Process published for a channel of the
// given sign, after a block no older than `newestSeen`; `newestSeen` becomes
// the block it ends with. Otherwise what is wrong with it.
std::string CheckPublished(const double* history, double sign, int& newestSeen) {
  const double last = history[kSpectrumHistoryLength - 1] * sign;
  const int newest = static_cast<int>(last);
  if (last != newest || newest < 0 || newest > kConcurrentBlocks) return "ends with " + std::to_string(last);
  if (newest < newestSeen) return "block " + std::to_string(newest) + " after " + std::to_string(newestSeen);
  newestSeen = newest;
  int end = kSpectrumHistoryLength;  // one past the run of the block being checked
  for (int block = newest; block >= 0 && end > 0; --block) {
    const int length = block == 0 ? kSpectrumHistoryLength : ConcurrentLength(block);
    const int begin = end > length ? end - length : 0;
    for (int i = begin; i < end; ++i) {
      if (history[i] != block * sign) {
        std::ostringstream what;
        what << "history ending with block " << newest << ": [" << i << "] = " << history[i]
             << ", block " << block << " expected";
        return what.str();
      }
    }
    end = begin;
  }
  return "";
}

TEST(ProcessCaptureTest, ReaderOnAnotherThreadSeesOnlyWholePublishedHistories) {
  ProcessRig rig;
  rig.Allocate(kConcurrentCapacity);
  PinBank pins(kConcurrentCapacity);
  std::atomic<bool> processing{true};

  std::thread audio([&] {
    for (int k = 1; k <= kConcurrentBlocks; ++k) {
      const int n = ConcurrentLength(k);
      pins.SetInput(0, std::vector<double>(static_cast<std::size_t>(n), k * kRigFullScale));
      pins.SetInput(1, std::vector<double>(static_cast<std::size_t>(n), -k * kRigFullScale));
      pins.SetOutputCount(n);
      Process(rig, pins);
    }
    processing.store(false);
  });

  // Bounded by the audio thread's blocks; the last pass runs after the final one.
  int newestSeen[kChannelCount][kBandCount] = {};
  std::vector<std::string> faults;
  int reads = 0;
  bool more = true;
  while (more && faults.size() < 5) {
    more = processing.load();
    for (int c = 0; c < kChannelCount; ++c) {
      for (int b = 0; b < kBandCount; ++b) {
        const std::string fault =
            CheckPublished(rig.band(c, b).capture.LatestHistory(), c == 0 ? 1.0 : -1.0, newestSeen[c][b]);
        if (!fault.empty()) faults.push_back(fault);
      }
    }
    ++reads;
  }
  audio.join();
  RecordProperty("reads", reads);

  EXPECT_TRUE(faults.empty()) << faults.size() << " faults in " << reads << " reads, first: " << (faults.empty() ? "" : faults[0]);
  for (int c = 0; c < kChannelCount; ++c) {
    for (int b = 0; b < kBandCount; ++b) EXPECT_EQ(newestSeen[c][b], kConcurrentBlocks) << c << "/" << b;
  }
}

}  // namespace
}  // namespace trivo::test
