// orvane render --set-at: a change lands between blocks at the first block
// boundary at or after its time, through SetParameter, on the real effect
// (bypass copies the input to every band at once, so the boundary shows
// sample-exact); times map to samples; bad changes are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "host/parameter_schedule.h"
#include "support/host_test_support.h"

namespace trivo {
namespace {

using testing::ProgramRun;
using testing::RunOrvane;
using testing::ScratchDirectory;

TEST(SetAt, TimesMapToTheFirstSampleAtOrAfterThem) {
  struct Case {
    double seconds;
    std::int32_t rate;
    std::int64_t position;
  };
  const Case cases[] = {
      {0.0, 48000, 0},          {0.1, 44100, 4410},      {0.0101, 48000, 485},
      {1.0 / 3.0, 48000, 16000}, {2.5e-5, 48000, 2},     {60.0, 96000, 5760000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParameterSchedule::BoundaryPosition(c.seconds, c.rate), c.position)
        << c.seconds << " s at " << c.rate;
  }
}

class SetAtRender : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::FileExists(testing::kRealEffectPath)) {
      GTEST_SKIP() << "libtrivo4way.so is not built yet: " << testing::kRealEffectPath;
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-0.5, 0.5);
    for (int i = 0; i < kLength; ++i) {
      // Multiples of 2^-20: exact on every path through the pins.
      left_.push_back(std::round(noise(random) * 1048576.0) / 1048576.0);
      right_.push_back(std::round(noise(random) * 1048576.0) / 1048576.0);
      stereo_.push_back(left_.back());
      stereo_.push_back(right_.back());
    }
    testing::WriteWav(dir_.File("in.wav"), 48000, 2, stereo_);
  }

  ProgramRun Render(std::vector<std::string> extra) {
    std::vector<std::string> words = {"render", dir_.File("in.wav"), "-o", dir_.File("out"),
                                      "--plugin", testing::kRealEffectPath, "--block", "100"};
    words.insert(words.end(), extra.begin(), extra.end());
    return RunOrvane(words);
  }

  std::vector<double> Band(const std::string& name) {
    int rate = 0, channels = 0;
    return testing::ReadSound(dir_.File("out/" + name), &rate, &channels);
  }

  static constexpr int kLength = 2000;
  ScratchDirectory dir_;
  std::vector<double> left_, right_, stereo_;
};

TEST_F(SetAtRender, BypassTakesHoldAtTheBlockBoundaryAtOrAfterItsTime) {
  // 0.0101 s is sample 484.8: the block boundary at or after it is 500.
  // 0.025 s is sample 1200 exactly, itself a boundary of 100-sample blocks.
  const ProgramRun run = Render({"--set-at", "0.0101:Bypass=ON", "--set-at", "0.025:1=OFF"});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_TRUE(run.err.empty()) << run.err;
  const char* names[8] = {"left-band1.wav",  "left-band2.wav",  "left-band3.wav",
                          "left-band4.wav",  "right-band1.wav", "right-band2.wav",
                          "right-band3.wav", "right-band4.wav"};
  for (int pin = 0; pin < 8; ++pin) {
    const std::vector<double> band = Band(names[pin]);
    const std::vector<double>& in = pin < 4 ? left_ : right_;
    ASSERT_EQ(band.size(), in.size());
    for (int i = 500; i < 1200; ++i) ASSERT_EQ(band[i], in[i]) << names[pin] << " sample " << i;
    // Filtered outside the bypassed stretch: the block before 500 and the
    // one from 1200 differ from the input.
    int same = 0;
    for (int i = 400; i < 500; ++i) same += band[i] == in[i];
    for (int i = 1200; i < 1300; ++i) same += band[i] == in[i];
    EXPECT_LT(same, 20) << names[pin];
  }
}

TEST_F(SetAtRender, ListTextsAreCheckedWhenDue) {
  // "18 dB/oct" is no slope of the default Linkwitz-Riley band, but of the
  // Bessel band that the change before it makes.
  const ProgramRun ok = Render(
      {"--set-at", "0.01:Filter Protorype=Bessel", "--set-at", "0.01:Filter Slope=18 dB/oct"});
  EXPECT_EQ(ok.exitStatus, 0) << ok.err;
  EXPECT_TRUE(ok.err.empty()) << ok.err;

  const ProgramRun unknown = Render({"--set-at", "0.01:Loudness=3"});
  EXPECT_EQ(unknown.exitStatus, 2);
  EXPECT_NE(unknown.err.find("--set-at 0.01:Loudness=3: no parameter named \"Loudness\""),
            std::string::npos)
      << unknown.err;

  const ProgramRun notNumber = Render({"--set-at", "0.01:9=low"});
  EXPECT_EQ(notNumber.exitStatus, 2);
  EXPECT_NE(notNumber.err.find("--set-at 0.01:9=low"), std::string::npos) << notNumber.err;

  const ProgramRun noSlope = Render({"--set-at", "0.01:Filter Slope=7 dB/oct"});
  EXPECT_EQ(noSlope.exitStatus, 1);
  EXPECT_NE(noSlope.err.find("--set-at 0.01:Filter Slope=7 dB/oct"), std::string::npos)
      << noSlope.err;
}

TEST_F(SetAtRender, UnitsAreConvertedWhenDueAndReported) {
  const ProgramRun run = Render({"--set-at", "0.01:Band Delay [sample]=2ms"});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_NE(run.err.find("orvane: --set-at 0.01:Band Delay [sample]=2ms: 96 samples = 2 ms at "
                         "48000 Hz\n"),
            std::string::npos)
      << run.err;
}

TEST_F(SetAtRender, ChangesAfterTheEndAreReported) {
  const ProgramRun run = Render({"--set-at", "1:Bypass=ON"});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_NE(run.err.find("--set-at 1:Bypass=ON: after the end of " + dir_.File("in.wav") +
                         "; not applied"),
            std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace trivo
