// Blocks that do not fit the buffers, processing without buffers, poisoned
// filter memories and damaged section counts: never a write out of bounds,
// never a band lost for good.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/block_processor.h"
#include "engine/sample_format.h"
#include "support/process_rig.h"

namespace trivo::test {
namespace {

constexpr int kBlock = 32;
constexpr int kGuard = 40;  // pin storage reaches well past the allocated length

std::vector<double> Counting(int n) {
  std::vector<double> x(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] = 1.0 + i;
  return x;
}

struct CountCase {
  const char* name;
  int inputCount;
  int outputCount;
  int processed;  // samples that reach the capture
  int written;    // values written to each output pin
};

class ProcessCountTest : public ::testing::TestWithParam<CountCase> {};

// Every sample of the input is processed, in pieces of the allocated length
// when the block is longer; every sample of each output pin up to its count
// is written, silence where the input has none; nothing past the count.
TEST_P(ProcessCountTest, ProcessesTheWholeBlockAndWritesEveryPinSample) {
  const CountCase& c = GetParam();
  ProcessRig rig;
  rig.Allocate(kBlock);
  rig.settings().bypass = 1;
  PinBank pins(3 * kBlock, kGuard);
  pins.SetInput(0, Counting(3 * kBlock));
  pins.SetInput(1, Counting(3 * kBlock));
  pins.inputs[0].sampleCount = pins.inputs[1].sampleCount = c.inputCount;
  pins.SetOutputCount(c.outputCount);
  Process(rig, pins);
  for (int p = 0; p < 8; ++p) {
    SCOPED_TRACE(p);
    const std::vector<double> out = pins.Output(p, c.written);
    for (int i = 0; i < c.written; ++i) {
      const double expected = i < c.processed ? 1.0 + i : 0.0;
      EXPECT_EQ(out[static_cast<std::size_t>(i)], expected) << i;
    }
    EXPECT_TRUE(pins.OutputGuardsIntact(p, c.written));
  }
  const double* history = rig.band(1, 3).capture.LatestHistory();
  for (int i = 0; i < kSpectrumHistoryLength; ++i) {
    const int fromEnd = kSpectrumHistoryLength - i;  // 1 for the newest
    const double expected = fromEnd <= c.processed ? (1.0 + c.processed - fromEnd) / kRigFullScale : 0.0;
    ASSERT_EQ(history[i], expected) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ProcessCountTest,
    ::testing::Values(CountCase{"Fits", kBlock, kBlock, kBlock, kBlock},
                      CountCase{"InputLonger", kBlock + 20, kBlock, kBlock + 20, kBlock},
                      CountCase{"AllLonger", kBlock + 20, kBlock + 20, kBlock + 20, kBlock + 20},
                      CountCase{"ThreeWholePieces", 3 * kBlock, 3 * kBlock, 3 * kBlock, 3 * kBlock},
                      CountCase{"OutputLonger", kBlock, kBlock + 1, kBlock, kBlock + 1},
                      CountCase{"InputShortOutputLonger", 10, kBlock + 30, 10, kBlock + 30},
                      CountCase{"InputNegative", -5, kBlock, 0, kBlock},
                      CountCase{"OutputNegative", kBlock, -1, kBlock, 0}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// Two input and eight output pins of one sample format over byte storage
// with guard bytes; samples go in and come out as doubles.
class FormatPins {
 public:
  FormatPins(std::int32_t flags, const std::vector<double> (&in)[2], int at, int n) : bytes_(BytesPerSample(flags)) {
    for (int c = 0; c < 2; ++c) {
      in_[c].assign(static_cast<std::size_t>(n * bytes_), 0);
      WritePinSamples(in[c].data() + at, n, flags, in_[c].data());
      inputs[c] = SampleBlock{in_[c].data(), flags, n};
    }
    for (int p = 0; p < 8; ++p) {
      out_[p].assign(static_cast<std::size_t>((n + kGuard) * bytes_), 0xA5);
      outputs[p] = SampleBlock{out_[p].data(), flags, n};
    }
  }
  std::vector<double> Output(int pin) const {
    std::vector<double> x(static_cast<std::size_t>(outputs[pin].sampleCount));
    ReadPinSamples(out_[pin].data(), outputs[pin].formatFlags, outputs[pin].sampleCount, x.data());
    return x;
  }
  bool GuardsIntact(int pin) const {
    for (std::size_t i = static_cast<std::size_t>(outputs[pin].sampleCount * bytes_); i < out_[pin].size(); ++i) {
      if (out_[pin][i] != 0xA5) return false;
    }
    return true;
  }

  SampleBlock inputs[2];
  SampleBlock outputs[8];

 private:
  int bytes_;
  std::vector<unsigned char> in_[2], out_[8];
};

// A block longer than the buffers gives, on every pin and in every format,
// what the same samples give in blocks of the allocated length, a redesign's
// crossfade, filter memories, delay lines and integer saturation included.
TEST(ProcessLongBlockTest, EqualsTheSameSamplesInAllocatedBlocks) {
  constexpr int kLong = 5 * kBlock + 7;
  const CascadeSection oldSection = Section({0.3, 0.2}, {1.0, -0.6});
  const CascadeSection newSection = Section({0.1, 0.1, 0.05}, {1.0, -1.1, 0.4});
  auto prepare = [&](ProcessRig& rig) {
    rig.Allocate(kBlock);
    for (int c = 0; c < kChannelCount; ++c) {
      for (int b = 0; b < kBandCount; ++b) {
        rig.InstallPrevious(c, b, {oldSection});
        rig.InstallCurrent(c, b, {newSection});
        rig.band(c, b).design.crossfadePending = 1;
        rig.band(c, b).gainLinear = 9000.0 * (b + 1);  // drives the integer pins into their limits
        rig.SetDelay(c, b, 11 * b);
      }
    }
  };
  std::vector<double> x[2];
  for (int c = 0; c < 2; ++c) {
    for (int i = 0; i < kLong; ++i) x[c].push_back(std::sin(0.05 * (c + 1) * i) * (1.0 + 0.01 * i));
  }
  for (std::int32_t flags : {kSampleFloat64, kSampleInt16, kSampleInt8}) {
    SCOPED_TRACE(flags);
    ProcessRig whole, pieces;
    prepare(whole);
    prepare(pieces);
    FormatPins longPins(flags, x, 0, kLong);
    ProcessBlock(whole.settings(), whole.buffers(), kRigSampleRate, 1.0 / kRigFullScale, longPins.inputs,
                 longPins.outputs);

    std::vector<double> pieceOut[8];
    for (int at = 0; at < kLong; at += kBlock) {
      FormatPins pins(flags, x, at, std::min(kBlock, kLong - at));
      ProcessBlock(pieces.settings(), pieces.buffers(), kRigSampleRate, 1.0 / kRigFullScale, pins.inputs,
                   pins.outputs);
      for (int p = 0; p < 8; ++p) {
        const std::vector<double> out = pins.Output(p);
        pieceOut[p].insert(pieceOut[p].end(), out.begin(), out.end());
      }
    }
    bool saturated = false;
    for (int p = 0; p < 8; ++p) {
      EXPECT_EQ(longPins.Output(p), pieceOut[p]) << "pin " << p;
      EXPECT_TRUE(longPins.GuardsIntact(p)) << "pin " << p;
      for (double v : pieceOut[p]) saturated = saturated || v == 32767.0 || v == 127.0;
    }
    if (flags != kSampleFloat64) {
      EXPECT_TRUE(saturated);
    }
    EXPECT_EQ(std::memcmp(whole.band(1, 2).capture.LatestHistory(), pieces.band(1, 2).capture.LatestHistory(),
                          sizeof(double) * kSpectrumHistoryLength),
              0);
  }
}

TEST(ProcessWithoutBuffersTest, WritesNothingBeforeAllocationOrAfterRelease) {
  ProcessRig rig;
  rig.settings().bypass = 1;
  PinBank pins(kBlock, kGuard);
  pins.SetInput(0, Counting(kBlock));
  pins.SetInput(1, Counting(kBlock));
  pins.SetOutputCount(kBlock);
  Process(rig, pins);  // never allocated
  rig.Allocate(kBlock);
  ReleaseProcessingBuffers(rig.buffers(), rig.settings());
  Process(rig, pins);  // released again
  for (int p = 0; p < 8; ++p) EXPECT_TRUE(pins.OutputGuardsIntact(p, 0)) << p;
  EXPECT_EQ(rig.band(0, 0).capture.LatestHistory()[kSpectrumHistoryLength - 1], 0.0);
}

TEST(ProcessWithoutBuffersTest, NegativeSampleRateWritesNothing) {
  ProcessRig rig;
  rig.Allocate(kBlock);
  rig.settings().bypass = 1;
  PinBank pins(kBlock);
  pins.SetInput(0, Counting(kBlock));
  pins.SetOutputCount(kBlock);
  ProcessBlock(rig.settings(), rig.buffers(), -1, 1.0, pins.inputs, pins.outputs);
  for (int p = 0; p < 8; ++p) EXPECT_TRUE(pins.OutputGuardsIntact(p, 0)) << p;
  ProcessBlock(rig.settings(), rig.buffers(), 0, 1.0, pins.inputs, pins.outputs);  // 0 still processes
  EXPECT_EQ(pins.Output(0, kBlock), Counting(kBlock));
}

TEST(ProcessFilterRecoveryTest, NonFiniteMemoriesResetOnTheNextBlock) {
  const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
  for (double poison : values) {
    SCOPED_TRACE(poison);
    ProcessRig rig;
    rig.Allocate(kBlock);
    PinBank pins(kBlock);
    pins.SetOutputCount(kBlock);
    // y[i] = x[i] + 0.5 y[i-1] in band 2 (index 1); band 1 stays clean.
    const SectionList ringing = {Section({1.0}, {1.0, -0.5}), Section({1.0}, {1.0})};
    rig.InstallCurrent(0, 1, ringing);
    rig.InstallCurrent(0, 0, ringing);
    std::vector<double> x(kBlock, 0.0);
    x[3] = poison;
    pins.SetInput(0, x);
    pins.SetInput(1, std::vector<double>(kBlock, 1.0));
    // Only band 2 sees the poisoned block.
    rig.band(0, 0).active = 0;
    Process(rig, pins);
    EXPECT_FALSE(std::isfinite(pins.Output(1, kBlock)[5]));

    // The next block starts from rest: an impulse rings as 0.5^i.
    std::vector<double> impulse(kBlock, 0.0);
    impulse[0] = 1.0;
    pins.SetInput(0, impulse);
    rig.band(0, 0).active = 1;
    Process(rig, pins);
    const std::vector<double> out = pins.Output(1, kBlock);
    for (int i = 0; i < kBlock; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], std::ldexp(1.0, -i)) << i;
    EXPECT_EQ(pins.Output(0, kBlock), out);  // the clean band ran the same impulse from rest
  }
}

// A memory that holds an infinity and no NaN (the infinity case above leaves
// NaN beside it, which a NaN-only check would also catch): the next block
// starts from rest, the impulse ringing as 0.5^i on every sample.
TEST(ProcessFilterRecoveryTest, AnInfiniteMemoryIsResetWithoutANaNBesideIt) {
  for (double poison : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(poison);
    ProcessRig rig;
    rig.Allocate(kBlock);
    PinBank pins(kBlock);
    pins.SetOutputCount(kBlock);
    rig.InstallCurrent(1, 0, {Section({1.0}, {1.0, -0.5})});
    rig.SetCurrentMemory(1, 0, 0, {poison, 0.0});
    std::vector<double> impulse(kBlock, 0.0);
    impulse[0] = 1.0;
    pins.SetInput(1, impulse);
    Process(rig, pins);
    const std::vector<double> out = pins.Output(4, kBlock);
    for (int i = 0; i < kBlock; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], std::ldexp(1.0, -i)) << i;
  }
}

// A redesign of a poisoned band: the outgoing filter of the fade, which took
// the memories over, starts from rest as well.
TEST(ProcessFilterRecoveryTest, PoisonedOutgoingFilterOfAFadeStartsFromRest) {
  ProcessRig rig;
  rig.Allocate(kBlock);
  PinBank pins(kBlock);
  pins.SetOutputCount(kBlock);
  const SectionList ringing = {Section({1.0}, {1.0, -0.5})};
  rig.InstallCurrent(0, 1, ringing);
  rig.InstallPrevious(0, 1, ringing);
  BandFilterDesign& design = rig.band(0, 1).design;
  design.previousMemory.d0[0] = std::numeric_limits<double>::quiet_NaN();
  design.crossfadePending = 1;
  std::vector<double> impulse(kBlock, 0.0);
  impulse[0] = 1.0;
  pins.SetInput(0, impulse);
  Process(rig, pins);
  const std::vector<double> out = pins.Output(1, kBlock);
  for (int i = 0; i < kBlock; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], std::ldexp(1.0, -i)) << i;
}

TEST(ProcessFilterRecoveryTest, FiniteMemoriesAreKept) {
  ProcessRig rig;
  rig.Allocate(kBlock);
  PinBank pins(kBlock);
  pins.SetOutputCount(kBlock);
  rig.InstallCurrent(1, 0, {Section({1.0}, {1.0, -0.5})});
  // Memories near the largest double are finite and must survive.
  rig.SetCurrentMemory(1, 0, 0, {1e308, 0.0});
  pins.SetInput(1, std::vector<double>(kBlock, 0.0));
  Process(rig, pins);
  EXPECT_EQ(pins.Output(4, kBlock)[0], 1e308);
}

TEST(ProcessDamagedDesignTest, ChainCountsOutOfRangeRunNoMissingSections) {
  ProcessRig rig;
  rig.Allocate(kBlock);
  PinBank pins(kBlock);
  pins.SetOutputCount(kBlock);
  pins.SetInput(0, Counting(kBlock));
  const CascadeSection half = Section({0.5}, {1.0});
  const SectionList eightHalves(kMaxCascadeSections, half);
  rig.InstallCurrent(0, 0, eightHalves);
  rig.InstallPrevious(0, 0, eightHalves);
  BandFilterDesign& design = rig.band(0, 0).design;
  design.currentChain.count = 1000;
  design.previousChain.count = 77;
  design.sectionCount = 1000;  // the recorded counts do not drive processing
  design.previousSectionCount = 77;
  design.crossfadePending = 1;
  rig.InstallCurrent(0, 1, {half});
  rig.band(0, 1).design.currentChain.count = -3;
  rig.band(0, 1).design.sectionCount = -3;
  Process(rig, pins);
  const std::vector<double> x = Counting(kBlock);
  const std::vector<double> out = pins.Output(0, kBlock);
  for (int i = 0; i < kBlock; ++i) {
    // Eight halvings in both chains: the fade between them changes nothing.
    EXPECT_EQ(out[static_cast<std::size_t>(i)], x[static_cast<std::size_t>(i)] / 256.0) << i;
  }
  EXPECT_EQ(pins.Output(1, kBlock), x);
}

}  // namespace
}  // namespace trivo::test
