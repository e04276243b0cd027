// The written file against the byte layout, with every offset written out
// from the layout tables: file fields from 0, a channel record at 812 (left)
// or 264,788 (right), band b at 40 + 65,984 x b inside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/distinct_settings.h"
#include "support/setup_rig.h"

namespace setups_test {
namespace {

constexpr std::size_t kLeft = 812;
constexpr std::size_t kRight = 264788;
constexpr std::size_t kBand = 65984;

class SavedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ApplyDistinctSettings(rig, 1);
    // Run the engine so that the run-time parts of the band records (designs,
    // delay lines, block buffers, spectrum histories) hold something.
    rig.crossover().Start(256);
    std::vector<double> in(256);
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = (i % 7) * 1000.0 - 3000.0;
    std::vector<std::vector<double>> out(8, std::vector<double>(256));
    const trivo::SampleBlock inputs[2] = {{in.data(), trivo::kSampleFloat64, 256},
                                          {in.data(), trivo::kSampleFloat64, 256}};
    trivo::SampleBlock outputs[8];
    for (int i = 0; i < 8; ++i) outputs[i] = {out[i].data(), trivo::kSampleFloat64, 256};
    rig.crossover().Process(inputs, outputs);
    rig.dialogs.Answer(dir.File("saved.dat"));
    ASSERT_TRUE(rig.Save().done());
    bytes = ReadBytes(dir.File("saved.dat"));
  }
  void TearDown() override { rig.crossover().Stop(); }

  ScratchDirectory dir;
  SetupRig rig;
  std::vector<std::uint8_t> bytes;
};

TEST_F(SavedFileTest, IsTheFixedImageWithMagicAndZeroHeader) {
  ASSERT_EQ(528768u, bytes.size());
  EXPECT_EQ("TRIVO", std::string(bytes.begin(), bytes.begin() + 5));
  for (std::size_t i = 5; i < 40; ++i) EXPECT_EQ(0, bytes[i]) << "byte " << i;
}

struct IntField {
  const char* name;
  std::size_t at;
  std::int32_t value;
};

TEST_F(SavedFileTest, IntegerFieldsSitAtTheirOffsets) {
  const IntField fields[] = {
      {"current channel - 1", 40, 1},
      {"bypass", 44, 1},
      {"toggle FFT", 48, 1},
      {"toggle fill", 52, 0},
      {"toggle Bx", 56, 1},
      {"toggle TOT", 60, 0},
      {"toggle show", 64, 1},
      {"selected preset", 68, 2},
      {"preset A stored", 72, 1},
      {"preset B stored", 72 + 240, 1},
      {"preset C band 1 delay", 72 + 2 * 240 + 160, 65536},
      {"preset A band 2 prototype", 72 + 192 + 4, 2},
      {"delay unit band 1", 792, 1},
      {"delay unit band 2", 796, 0},
      {"delay unit band 4", 804, 1},
      {"fftFloorDb", 808, -137},
      {"left muteAll", kLeft + 0, 1},
      {"left lock 2-3", kLeft + 24 + 4, 1},
      {"left lock 3-4", kLeft + 24 + 8, 0},
      {"right lock 1-2", kRight + 24, 1},
      {"left band 1 invertPhase", kLeft + 40 + 32, 1},
      {"left band 1 bandLock", kLeft + 40 + 36, 1},
      {"left band 1 delaySamples", kLeft + 40 + 40, 120},
      {"left band 2 prototype", kLeft + 40 + kBand + 52, 2},
      {"left band 3 slopeOrder", kLeft + 40 + 2 * kBand + 424, 8},
      {"left band 4 filterKind", kLeft + 40 + 3 * kBand + 48, 1},
      {"left band 4 active", kLeft + 40 + 3 * kBand + 65972, 0},
      {"right band 1 delaySamples", kRight + 40 + 40, 65536},
      {"right band 2 slopeOrder", kRight + 40 + kBand + 424, 1},
      {"right band 3 slopeOrder", kRight + 40 + 2 * kBand + 424, 4},
      {"right band 3 filterKind", kRight + 40 + 2 * kBand + 48, 1},
      {"right band 4 filterKind", kRight + 40 + 3 * kBand + 48, 4},
      {"right band 4 invertPhase", kRight + 40 + 3 * kBand + 32, 1},
      {"right band 3 active", kRight + 40 + 2 * kBand + 65972, 1},
      {"linkChannels", 528764, 1},
  };
  ASSERT_EQ(528768u, bytes.size());
  for (const IntField& f : fields)
    EXPECT_EQ(f.value, static_cast<std::int32_t>(U32At(bytes, f.at))) << f.name << " at " << f.at;
}

struct DoubleField {
  const char* name;
  std::size_t at;
  double value;
};

TEST_F(SavedFileTest, DoubleFieldsSitAtTheirOffsets) {
  const DoubleField fields[] = {
      {"preset A masterGainDb", 72 + 8, -3.5},
      {"preset C band 4 gainDb", 72 + 2 * 240 + 96 + 24, -7.25},
      {"left masterGainDb", kLeft + 8, -3.5},
      {"right masterGainDb", kRight + 8, 9.5},
      {"left band 1 lowFreq", kLeft + 40 + 0, 12.5},
      {"left band 1 highFreq", kLeft + 40 + 8, 250.25},
      {"left band 1 gainDb", kLeft + 40 + 16, -4.5},
      {"left band 3 lowFreq", kLeft + 40 + 2 * kBand, 2500},
      {"right band 2 gainDb", kRight + 40 + kBand + 16, -18},
      {"right band 4 highFreq", kRight + 40 + 3 * kBand + 8, 21500},
  };
  ASSERT_EQ(528768u, bytes.size());
  for (const DoubleField& f : fields)
    EXPECT_EQ(f.value, DoubleAt(bytes, f.at)) << f.name << " at " << f.at;
}

struct Span {
  const char* name;
  std::size_t at;  // from the start of the band or channel record
  std::size_t length;
};

bool AllZero(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t length) {
  for (std::size_t i = at; i < at + length; ++i)
    if (bytes.at(i) != 0) return false;
  return true;
}

// Derived values, run-time state and unused words are written as zeros,
// although the instance holds non-zero values there; of the designed filter
// only the taps and the section count are written (checked below), its
// state references are zero.
TEST_F(SavedFileTest, BytesThatAreNotReadAreZero) {
  const Span channelSpans[] = {
      {"unused after muteAll", 4, 4}, {"masterGainLinear", 16, 8}, {"unused after locks", 36, 4}};
  const Span bandSpans[] = {
      {"gainLinear", 24, 8},           {"delayLine", 44, 4},
      {"markerLevelDb", 56, 8},        {"design's state references", 64 + 324, 36},
      {"outputBlock", 428, 4},         {"spectrum history", 432, 65536},
      {"redesignRequested", 65968, 4}, {"crossfadePending and unused", 65976, 8},
  };
  ASSERT_EQ(528768u, bytes.size());
  for (std::size_t channel : {kLeft, kRight}) {
    for (const Span& s : channelSpans)
      EXPECT_TRUE(AllZero(bytes, channel + s.at, s.length))
          << s.name << " of channel at " << channel;
    for (std::size_t b = 0; b < 4; ++b) {
      for (const Span& s : bandSpans) {
        EXPECT_TRUE(AllZero(bytes, channel + 40 + b * kBand + s.at, s.length))
            << s.name << " of band " << b + 1 << " of channel at " << channel;
      }
    }
  }
}

// The designed filter holds the band's running design: the ten taps (b0..b4,
// a0..a4) of each of its four sections at 64 + 80 s + 8 t of the band record,
// then the count of sections that run at 64 + 320.
TEST_F(SavedFileTest, TheRunningDesignOfEveryBandIsWritten) {
  ASSERT_EQ(528768u, bytes.size());
  for (int ch = 0; ch < 2; ++ch) {
    for (int b = 0; b < 4; ++b) {
      const std::size_t band = (ch == 0 ? kLeft : kRight) + 40 + static_cast<std::size_t>(b) * kBand;
      const trivo::BandFilterDesign& design = rig.crossover().settings().channels[ch].bands[b].design;
      EXPECT_GT(design.sectionCount, 0);
      EXPECT_EQ(design.sectionCount, static_cast<std::int32_t>(U32At(bytes, band + 64 + 320))) << ch << " " << b;
      for (std::size_t s = 0; s < 4; ++s) {
        for (std::size_t t = 0; t < 10; ++t) {
          ASSERT_EQ(design.sectionTaps[s].Taps()[t], DoubleAt(bytes, band + 64 + 80 * s + 8 * t))
              << "channel " << ch << " band " << b + 1 << " section " << s << " tap " << t;
        }
      }
    }
  }
}

}  // namespace
}  // namespace setups_test
