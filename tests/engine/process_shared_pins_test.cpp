// Output pins that share memory: Process leaves there the bytes of the
// separate pins written one after the other in pin order (left bands 1-4,
// then right), whatever the pins' formats, addresses and counts, while a pin
// that shares nothing gets its own samples; the bands' gains (unit ones
// among them), delays and formats vary. The separate pins come from a second
// instance set up alike.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/block_processor.h"
#include "engine/crossover.h"
#include "engine/processing_buffers.h"
#include "engine/sample_format.h"
#include "support/quiet_host.h"

namespace trivo::test {
namespace {

constexpr int kRate = 48000;
constexpr double kFullScale = 32768.0;
constexpr unsigned char kUntouched = 0xC3;

struct PinPlace {
  std::int32_t format;
  int byteOffset;  // into the shared memory
  int shortBy;     // samples fewer than the block
};

struct SharedCase {
  const char* name;
  int block;
  PinPlace pins[8];
};

// An instance with every band sounding at its own gain and delay; bands 1
// and 3 of each channel at unit gain and no delay.
class Instance {
 public:
  Instance() : crossover_(std::make_unique<Crossover>(host_, kRate, kFullScale)) {
    for (int c = 0; c < kChannelCount; ++c) {
      for (int b = 0; b < kBandCount; ++b) {
        const bool unit = b % 2 == 0;
        crossover_->SetBandGain(c, b, unit ? 0.0 : -3.0 - b, kAlone);
        crossover_->SetInvertPhase(c, b, b == 3, kAlone);
        crossover_->SetDelay(c, b, unit ? 0 : 5 + 17 * b, kAlone);
      }
    }
    crossover_->DesignBandFilters();
    EXPECT_TRUE(AllocateProcessingBuffers(buffers_, crossover_->settings(), 512));
    ResetProcessingState(crossover_->settings());
  }
  ~Instance() { ReleaseProcessingBuffers(buffers_, crossover_->settings()); }

  void Process(std::vector<double>* in, const SampleBlock* outputs) {
    SampleBlock inputs[2];
    for (int c = 0; c < 2; ++c) inputs[c] = SampleBlock{in[c].data(), kSampleFloat64, static_cast<int>(in[c].size())};
    ProcessBlock(crossover_->settings(), buffers_, kRate, 1.0 / kFullScale, inputs, outputs);
  }

 private:
  QuietHost host_;
  std::unique_ptr<Crossover> crossover_;
  ProcessingBuffers buffers_;
};

class ProcessSharedPinsTest : public ::testing::TestWithParam<SharedCase> {};

TEST_P(ProcessSharedPinsTest, SharedMemoryHoldsThePinsWrittenInOrder) {
  const SharedCase& c = GetParam();
  Instance separate, shared;
  std::vector<unsigned char> memory(4096, kUntouched);
  unsigned state = 7;
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(testing::Message() << "block " << k);
    std::vector<double> in[2];
    for (std::vector<double>& channel : in) {
      channel.resize(static_cast<std::size_t>(c.block));
      for (double& x : channel) {
        state = state * 1664525u + 1013904223u;
        x = 30000.0 * (static_cast<double>(state >> 8) / 8388608.0 - 1.0);
      }
    }
    std::vector<std::vector<unsigned char>> own(8);
    SampleBlock ownPins[8], sharedPins[8];
    for (int p = 0; p < 8; ++p) {
      const PinPlace& place = c.pins[p];
      const int count = c.block - place.shortBy;
      own[static_cast<std::size_t>(p)].assign(static_cast<std::size_t>(count * BytesPerSample(place.format)), kUntouched);
      ownPins[p] = SampleBlock{own[static_cast<std::size_t>(p)].data(), place.format, count};
      sharedPins[p] = SampleBlock{memory.data() + place.byteOffset, place.format, count};
    }
    std::vector<unsigned char> expected = memory;
    separate.Process(in, ownPins);
    shared.Process(in, sharedPins);

    for (int p = 0; p < 8; ++p) {
      const std::vector<unsigned char>& bytes = own[static_cast<std::size_t>(p)];
      std::memcpy(expected.data() + c.pins[p].byteOffset, bytes.data(), bytes.size());
    }
    ASSERT_EQ(memory, expected);
  }
}

constexpr std::int32_t F64 = kSampleFloat64;
constexpr std::int32_t F32 = kSampleFloat32;
constexpr std::int32_t I16 = kSampleInt16;

INSTANTIATE_TEST_SUITE_P(
    Layouts, ProcessSharedPinsTest,
    ::testing::Values(
        // Every pin on one memory, a sample apart.
        SharedCase{"AllOnOneMemory", 64,
                   {{F64, 0, 0}, {F64, 8, 0}, {F64, 16, 0}, {F64, 24, 0},
                    {F64, 32, 0}, {F64, 40, 0}, {F64, 48, 0}, {F64, 56, 0}}},
        // Pairs overlapping, the others apart (those take their samples straight).
        SharedCase{"PairsAndLoners", 37,
                   {{F64, 0, 0}, {F64, 300, 0}, {F64, 600, 0}, {F64, 604, 1},
                    {F64, 1000, 0}, {F64, 1296, 0}, {F64, 1600, 0}, {F64, 1900, 2}}},
        // Formats and odd addresses mixed on overlapping pins.
        SharedCase{"MixedFormatsAtOddAddresses", 51,
                   {{F64, 3, 0}, {F32, 5, 0}, {I16, 0, 3}, {F64, 411, 0},
                    {F64, 420, 0}, {I16, 421, 0}, {F32, 900, 1}, {F64, 901, 0}}}),
    [](const ::testing::TestParamInfo<SharedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trivo::test
