// Values taken from a file pass the setters' clamps; values that nothing
// clamps must not become out-of-range indices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "support/setup_rig.h"

namespace setups_test {
namespace {

constexpr std::size_t kLeft = 812;
constexpr std::size_t kRight = 264788;
constexpr std::size_t kBand = 65984;

// The file a fresh instance saves, to be edited field by field.
std::vector<std::uint8_t> FreshFile(const ScratchDirectory& dir) {
  SetupRig source;
  source.dialogs.Answer(dir.File("fresh.dat"));
  EXPECT_TRUE(source.Save().done());
  return ReadBytes(dir.File("fresh.dat"));
}

struct FloorCase {
  std::int32_t stored;
  std::int32_t loaded;
  bool announced;  // notice 18 sent
};

void PrintTo(const FloorCase& c, std::ostream* os) {
  *os << "stored " << c.stored << " loads as " << c.loaded << (c.announced ? ", announced" : "");
}

class SetupFloorTest : public ::testing::TestWithParam<FloorCase> {};

TEST_P(SetupFloorTest, ClampsTheSpectrumFloorAndAnnouncesOnlyAChange) {
  ScratchDirectory dir;
  std::vector<std::uint8_t> bytes = FreshFile(dir);
  PutU32(bytes, 808, static_cast<std::uint32_t>(GetParam().stored));
  WriteBytes(dir.File("floor.dat"), bytes);

  SetupRig target;  // floor -80
  target.dialogs.Answer(dir.File("floor.dat"));
  ASSERT_TRUE(target.Load().done());
  EXPECT_EQ(GetParam().loaded, target.settings().fftFloorDb);
  const std::vector<int> notices = target.Notices();
  const bool announced = std::find(notices.begin(), notices.end(), 18) != notices.end();
  EXPECT_EQ(GetParam().announced, announced);
}

INSTANTIATE_TEST_SUITE_P(Floors, SetupFloorTest,
                         ::testing::Values(FloorCase{-10, -20, true}, FloorCase{-300, -200, true},
                                           FloorCase{-80, -80, false}, FloorCase{-20, -20, true},
                                           FloorCase{-123, -123, true}));

// A damaged file: kinds, prototypes and slopes outside their enumerations
// (stored as they are), values no setter accepts, a current channel at the
// end of the integer range, and editor choices outside their values.
TEST(SetupDamagedFileTest, LoadsSafelyAndTheEngineStillProcesses) {
  ScratchDirectory dir;
  std::vector<std::uint8_t> bytes = FreshFile(dir);
  struct BandDamage {
    std::size_t channel;
    std::size_t band;
    std::int32_t kind, prototype, slope;
  };
  const BandDamage damage[] = {
      {kLeft, 0, 9, 7, 99},  {kLeft, 1, 0, -1, -5},
      {kLeft, 2, 3, 2, 99},  {kLeft, 3, 1, 1, std::numeric_limits<std::int32_t>::max()},
      {kRight, 0, -3, 3, 0}, {kRight, 1, 4, 0, 7},
      {kRight, 2, 2, 1, 9},  {kRight, 3, std::numeric_limits<std::int32_t>::min(), 0, 3},
  };
  for (const BandDamage& d : damage) {
    const std::size_t at = d.channel + 40 + d.band * kBand;
    PutU32(bytes, at + 48, static_cast<std::uint32_t>(d.kind));
    PutU32(bytes, at + 52, static_cast<std::uint32_t>(d.prototype));
    PutU32(bytes, at + 424, static_cast<std::uint32_t>(d.slope));
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  PutDouble(bytes, kLeft + 8, nan);                   // master gain
  PutDouble(bytes, kLeft + 40 + 16, nan);             // band 1 gain
  PutDouble(bytes, kRight + 40 + kBand + 0, nan);     // band 2 low frequency
  PutDouble(bytes, kRight + 40 + kBand + 8, -1e300);  // band 2 high frequency
  PutU32(bytes, kRight + 40 + 40, 0x7fffffff);        // band 1 delay
  PutU32(bytes, 40, 0x7fffffff);                      // current channel
  PutU32(bytes, 68, 3);                               // selected preset
  PutU32(bytes, 792, 2);                              // delay units
  PutU32(bytes, 796, static_cast<std::uint32_t>(-7));
  PutU32(bytes, 800, 0);
  PutU32(bytes, 804, 1);
  PutU32(bytes, 48, 5);  // toggle FFT
  WriteBytes(dir.File("damaged.dat"), bytes);

  SetupRig target;
  target.editorUi.selectedPreset = 1;
  target.dialogs.Answer(dir.File("damaged.dat"));
  ASSERT_TRUE(target.Load().done());

  const trivo::CrossoverSettings& s = target.settings();
  for (const BandDamage& d : damage) {
    const trivo::BandSettings& band = s.channels[d.channel == kLeft ? 0 : 1].bands[d.band];
    EXPECT_EQ(d.kind, band.filterKind);
    EXPECT_EQ(d.prototype, band.prototype);
    EXPECT_EQ(d.slope, band.slopeOrder);
  }
  EXPECT_EQ(0.0, s.channels[0].masterGainDb);
  EXPECT_EQ(0.0, s.channels[0].bands[0].gainDb);
  EXPECT_EQ(600.0, s.channels[1].bands[1].lowFreq);
  EXPECT_EQ(601.0, s.channels[1].bands[1].highFreq);
  EXPECT_EQ(65536, s.channels[1].bands[0].delaySamples);
  EXPECT_EQ(2, s.currentChannel);
  EXPECT_EQ(1, target.editorUi.selectedPreset);  // kept
  EXPECT_EQ((std::vector<int>{1, 1, 0, 1}),
            (std::vector<int>(std::begin(target.editorUi.delayInMs),
                              std::end(target.editorUi.delayInMs))));
  EXPECT_EQ(1, target.display.toggles.fft);

  // Two blocks through every band: no fault, and every output a number.
  trivo::Crossover& c = target.crossover();
  c.Start(300);
  std::vector<double> in(300);
  for (std::size_t i = 0; i < in.size(); ++i)
    in[i] = std::sin(0.05 * static_cast<double>(i)) * 20000;
  std::vector<std::vector<double>> out(8, std::vector<double>(300, 7.0));
  const trivo::SampleBlock inputs[2] = {{in.data(), trivo::kSampleFloat64, 300},
                                        {in.data(), trivo::kSampleFloat64, 300}};
  trivo::SampleBlock outputs[8];
  for (int i = 0; i < 8; ++i) outputs[i] = {out[i].data(), trivo::kSampleFloat64, 300};
  c.Process(inputs, outputs);
  c.Process(inputs, outputs);
  c.Stop();
  for (int pin = 0; pin < 8; ++pin)
    for (double v : out[pin]) ASSERT_TRUE(std::isfinite(v)) << "pin " << pin;
}

}  // namespace
}  // namespace setups_test
