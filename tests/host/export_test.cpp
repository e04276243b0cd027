// orvane export: the second-order sections it writes, run here over noise
// with the gain, polarity and delay it gives, match what orvane render puts
// into each band file within 1e-6 of the band's peak, for splits with
// fourth-order sections (Linkwitz-Riley), odd orders (Butterworth 18 dB/oct,
// first-order factors) and Bessel; and the file holds what the README says.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "host/band_file_writer.h"
#include "support/four_way_split.h"
#include "support/host_test_support.h"

namespace trivo {
namespace {

using testing::BandFinish;
using testing::ProgramRun;
using testing::RunOrvane;
using testing::ScratchDirectory;

struct ExportedBand {
  std::string channel;
  int band = 0;
  double gain = 0;
  int polarity = 0;
  int delay = 0;
  std::vector<std::array<double, 5>> sections;
};

// Reads the export format: "sample_rate R", then per band "band CHANNEL N",
// "gain G", "polarity P", "delay D", "sections K" and K lines b0 b1 b2 a1 a2.
std::vector<ExportedBand> ReadExport(const std::string& path, int* rate) {
  std::ifstream file(path);
  std::vector<ExportedBand> bands;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "sample_rate") {
      words >> *rate;
    } else if (key == "band") {
      bands.emplace_back();
      words >> bands.back().channel >> bands.back().band;
    } else if (key == "gain") {
      words >> bands.back().gain;
    } else if (key == "polarity") {
      words >> bands.back().polarity;
    } else if (key == "delay") {
      words >> bands.back().delay;
    } else if (key == "sections") {
      int count = 0;
      words >> count;
      for (int s = 0; s < count; ++s) {
        std::getline(file, line);
        std::istringstream taps(line);
        std::array<double, 5> t{};
        for (double& v : t) taps >> v;
        EXPECT_FALSE(taps.fail()) << line;
        bands.back().sections.push_back(t);
      }
    } else {
      ADD_FAILURE() << "unknown line: " << line;
    }
  }
  return bands;
}

// The band as the exported sections make it:
// y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2] per section,
// then gain and polarity, then the delay.
std::vector<double> RunExported(const ExportedBand& band, const std::vector<double>& in) {
  std::vector<double> signal = in;
  for (const auto& s : band.sections) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& v : signal) {
      const double y = s[0] * v + s[1] * x1 + s[2] * x2 - s[3] * y1 - s[4] * y2;
      x2 = x1;
      x1 = v;
      y2 = y1;
      y1 = y;
      v = y;
    }
  }
  std::vector<double> out(in.size(), 0.0);
  for (std::size_t n = static_cast<std::size_t>(band.delay); n < in.size(); ++n) {
    out[n] = band.gain * band.polarity * signal[n - static_cast<std::size_t>(band.delay)];
  }
  return out;
}

struct Split {
  const char* name;
  const char* prototype;
  const char* slope;
  std::size_t sectionsPerBand[4];  // second-order sections the export holds
};

class ExportMatchesRender : public ::testing::TestWithParam<Split> {};

TEST_P(ExportMatchesRender, WithinAMillionthOfThePeak) {
  if (!testing::FileExists(testing::kRealEffectPath)) {
    GTEST_SKIP() << "libtrivo4way.so is not built yet: " << testing::kRealEffectPath;
  }
  const Split& split = GetParam();
  const BandFinish finish[4] = {{-3.5, false, 0}, {2.0, true, 37}, {0.0, false, 5}, {-6.0, true, 0}};
  const std::vector<std::string> settings =
      testing::FourWaySplitWords(split.prototype, split.slope, finish);
  ScratchDirectory dir;
  std::mt19937 random(11);
  std::normal_distribution<double> noise(0.0, 0.1);
  std::vector<double> left, stereo;
  for (int i = 0; i < 24000; ++i) {
    left.push_back(noise(random));
    stereo.push_back(left.back());
    stereo.push_back(-0.5 * left.back());
  }
  testing::WriteWav(dir.File("noise.wav"), 48000, 2, stereo);

  std::vector<std::string> exportWords = {"export", "-o", dir.File("design.txt"), "--plugin",
                                          testing::kRealEffectPath};
  exportWords.insert(exportWords.end(), settings.begin(), settings.end());
  const ProgramRun exported = RunOrvane(exportWords);
  ASSERT_EQ(exported.exitStatus, 0) << exported.err;
  std::vector<std::string> renderWords = {"render", dir.File("noise.wav"), "-o", dir.File("out"),
                                          "--plugin", testing::kRealEffectPath, "-q"};
  renderWords.insert(renderWords.end(), settings.begin(), settings.end());
  const ProgramRun rendered = RunOrvane(renderWords);
  ASSERT_EQ(rendered.exitStatus, 0) << rendered.err;

  int rate = 0;
  const std::vector<ExportedBand> bands = ReadExport(dir.File("design.txt"), &rate);
  EXPECT_EQ(rate, 48000);
  ASSERT_EQ(bands.size(), 8u);
  for (int pin = 0; pin < 8; ++pin) {
    const ExportedBand& band = bands[pin];
    EXPECT_EQ(band.channel, pin < 4 ? "left" : "right");
    EXPECT_EQ(band.band, pin % 4 + 1);
    EXPECT_EQ(band.polarity, finish[pin % 4].inverted ? -1 : 1);
    EXPECT_EQ(band.delay, finish[pin % 4].delaySamples);
    EXPECT_NEAR(band.gain, std::pow(10.0, finish[pin % 4].gainDb / 20.0), 1e-12);
    EXPECT_EQ(band.sections.size(), split.sectionsPerBand[pin % 4]) << "pin " << pin;
    int fileRate = 0, channels = 0;
    const std::vector<double> out =
        testing::ReadSound(dir.File("out/" + BandFileName(pin)), &fileRate, &channels);
    std::vector<double> in;
    for (std::size_t i = 0; i < left.size(); ++i) in.push_back(stereo[2 * i + pin / 4]);
    const std::vector<double> mine = RunExported(band, in);
    ASSERT_EQ(out.size(), mine.size());
    double peak = 0, worst = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
      peak = std::max(peak, std::fabs(out[n]));
      worst = std::max(worst, std::fabs(out[n] - mine[n]));
    }
    EXPECT_GT(peak, 1e-3) << "pin " << pin;
    EXPECT_LE(worst, 1e-6 * peak) << split.name << " pin " << pin << ": " << worst << " of " << peak;
  }
}

// Second-order sections per band: ceil(n / 2) for low and high passes of
// order n, and as many as the band pass's two halves of order n need together.
INSTANTIATE_TEST_SUITE_P(
    Splits, ExportMatchesRender,
    ::testing::Values(Split{"LinkwitzRiley24", "Linkwitz-Riley", "24 dB/oct", {2, 4, 4, 2}},
                      Split{"Butterworth18", "Butterworth", "18 dB/oct", {2, 3, 3, 2}},
                      Split{"Bessel24", "Bessel", "24 dB/oct", {2, 4, 4, 2}},
                      Split{"LinkwitzRiley48", "Linkwitz-Riley", "48 dB/oct", {4, 8, 8, 4}}),
    [](const ::testing::TestParamInfo<Split>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trivo
