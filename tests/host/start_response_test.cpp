// The real effect through orvane: the first block after Start is filtered by
// the designs in force, for settings from --set, --state and --setup. A unit
// impulse at sample 0 gives on every band file exactly what the impulse
// gives after two blocks, shifted, and a 0.9-peak 100 Hz tone puts nothing
// into the 15 kHz high pass beyond what the filter itself makes of it.
// Skips only while libtrivo4way.so is not built.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/host_test_support.h"

namespace trivo {
namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 512;
constexpr int kLength = 8 * kBlock;

// Shapes far from the defaults on both channels, as a user's --set would.
const std::vector<std::string> kSettings = {
    "--set", "Link Channel=ON",          "--set", "Current Band [1-4]=1", "--set", "Filter Protorype=Butterworth",
    "--set", "Filter Slope=48 dB/oct",   "--set", "High freq [Hz]=118",   "--set", "Current Band [1-4]=2",
    "--set", "Filter Protorype=Bessel",  "--set", "9=250",                "--set", "Current Band [1-4]=4",
    "--set", "12=Low Pass",              "--set", "10=900"};

// The eight band files of the input rendered with the extra arguments.
std::vector<std::vector<double>> Render(const testing::ScratchDirectory& dir, const std::string& input,
                                        const std::string& out, const std::vector<std::string>& extra) {
  std::vector<std::string> arguments = {"render", input, "-o", dir.File(out), "--plugin", testing::kRealEffectPath,
                                        "--block", std::to_string(kBlock)};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  const testing::ProgramRun run = testing::RunOrvane(arguments);
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  std::vector<std::vector<double>> bands;
  for (const char* side : {"left", "right"}) {
    for (int b = 1; b <= 4; ++b) {
      int rate = 0, channels = 0;
      bands.push_back(testing::ReadSound(dir.File(out + "/" + side + "-band" + std::to_string(b) + ".wav"), &rate,
                                         &channels));
    }
  }
  return bands;
}

void WriteImpulse(const std::string& path, int at) {
  std::vector<double> x(2 * kLength, 0.0);
  x[2 * at] = x[2 * at + 1] = 1.0;
  testing::WriteWav(path, kRate, 2, x);
}

class StartResponse : public ::testing::TestWithParam<const char*> {};

TEST_P(StartResponse, ImpulseAtTheFirstSampleGivesTheSteadyResponse) {
  if (!testing::FileExists(testing::kRealEffectPath)) {
    GTEST_SKIP() << "libtrivo4way.so is not built yet: " << testing::kRealEffectPath;
  }
  const std::string source = GetParam();
  testing::ScratchDirectory dir;
  std::vector<std::string> load = kSettings;
  if (source != std::string("set")) {
    // The settings saved once, then loaded into a fresh instance.
    std::vector<std::string> save = {"info", "--plugin", testing::kRealEffectPath};
    save.insert(save.end(), kSettings.begin(), kSettings.end());
    const std::string file = dir.File(source == std::string("state") ? "saved.state" : "saved.dat");
    save.push_back(source == std::string("state") ? "--save-state" : "--save-setup");
    save.push_back(file);
    const testing::ProgramRun run = testing::RunOrvane(save);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    load = {source == std::string("state") ? "--state" : "--setup", file};
  }
  WriteImpulse(dir.File("first.wav"), 0);
  WriteImpulse(dir.File("later.wav"), 2 * kBlock);
  const std::vector<std::vector<double>> first = Render(dir, dir.File("first.wav"), "first", load);
  const std::vector<std::vector<double>> later = Render(dir, dir.File("later.wav"), "later", load);
  ASSERT_EQ(first.size(), 8u);
  for (int pin = 0; pin < 8; ++pin) {
    SCOPED_TRACE("pin " + std::to_string(pin));
    ASSERT_EQ(first[pin].size(), static_cast<std::size_t>(kLength));
    ASSERT_EQ(later[pin].size(), static_cast<std::size_t>(kLength));
    for (int i = 0; i < 2 * kBlock; ++i) ASSERT_EQ(later[pin][i], 0.0) << i;
    const std::vector<double> shifted(later[pin].begin() + 2 * kBlock, later[pin].end());
    EXPECT_EQ(std::vector<double>(first[pin].begin(), first[pin].begin() + (kLength - 2 * kBlock)), shifted);
  }
  // Band 1 is the 118 Hz Butterworth low pass of the settings: its response
  // to the impulse at 0 rises slowly from the first sample on, where a fade
  // from the construction's design would not.
  EXPECT_GT(first[0][200], 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Sources, StartResponse, ::testing::Values("set", "state", "setup"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The defaults: a 100 Hz tone at 0.9 in band 4 (Linkwitz-Riley 24 dB/oct high
// pass at 15 kHz) gives in the first block no more than the tone's own onset
// through that filter, the same filter's response after two blocks.
TEST(StartResponseTone, FirstBlockOfTheHighPassHoldsOnlyTheOnset) {
  if (!testing::FileExists(testing::kRealEffectPath)) {
    GTEST_SKIP() << "libtrivo4way.so is not built yet: " << testing::kRealEffectPath;
  }
  testing::ScratchDirectory dir;
  auto tone = [](int at) {
    std::vector<double> x(2 * kLength, 0.0);
    for (int n = at; n < kLength; ++n) x[2 * n] = x[2 * n + 1] = 0.9 * std::sin(2 * M_PI * 100.0 * (n - at) / kRate);
    return x;
  };
  testing::WriteWav(dir.File("first.wav"), kRate, 2, tone(0));
  testing::WriteWav(dir.File("later.wav"), kRate, 2, tone(2 * kBlock));
  const std::vector<std::vector<double>> first = Render(dir, dir.File("first.wav"), "first", {});
  const std::vector<std::vector<double>> later = Render(dir, dir.File("later.wav"), "later", {});
  double peak = 0;
  for (int i = 0; i < kBlock; ++i) {
    ASSERT_EQ(first[3][i], later[3][2 * kBlock + i]) << i;
    peak = std::max(peak, std::fabs(first[3][i]));
  }
  EXPECT_LT(peak, 2e-3);  // the onset's click through the high pass, far from the tone's 0.9
}

}  // namespace
}  // namespace trivo
