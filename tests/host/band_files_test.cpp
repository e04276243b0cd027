// The band files of orvane render: by default in the input's own sample
// format (32-bit float for the test signal), --out-format overriding, with
// headers that sox and libsndfile read without a word of warning; one
// eight-channel file in pin order with --multichannel; several inputs in
// one command, each into its own folder, with one summary line per file.
// Rendered through the fake effect, whose output pin o is input o / 4 times
// (o % 4 + 1) / 8.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "host/band_file_writer.h"
#include "support/host_test_support.h"
#include "tests/host/fake_effect/fake_protocol.h"

namespace trivo {
namespace {

using testing::ProgramRun;
using testing::RunOrvane;
using testing::ScratchDirectory;

struct SoxReport {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Slurp(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs sox with the arguments (paths without quotes in them).
SoxReport Sox(const ScratchDirectory& dir, const std::string& arguments) {
  const std::string out = dir.File("sox.out"), err = dir.File("sox.err");
  SoxReport report;
  report.status = std::system(("sox " + arguments + " >'" + out + "' 2>'" + err + "'").c_str());
  report.out = Slurp(out);
  report.err = Slurp(err);
  return report;
}

// What libsndfile noted while opening the file: its log has "***" before
// anything it found wrong. An odd-sized data chunk (24- or 8-bit mono of an
// odd length) is valid RIFF, with its pad byte; libsndfile notes it for the
// files it writes itself too, so that note alone does not count.
std::string SndfileComplaints(const std::string& path) {
  SF_INFO info = {};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) return sf_strerror(nullptr);
  char log[4096] = {};
  sf_command(file, SFC_GET_LOG_INFO, log, sizeof log);
  sf_close(file);
  std::istringstream lines(log);
  std::string line, complaints;
  while (std::getline(lines, line)) {
    if (line.rfind("***", 0) == 0 && line != "*** 'data' chunk should be an even number of bytes in length.") {
      complaints += line + "\n";
    }
  }
  return complaints;
}

// Stereo frames: multiples of 1/128 inside full scale, exact in every format.
std::vector<double> Stereo(int frames) {
  std::vector<double> s;
  for (int i = 0; i < frames; ++i) {
    s.push_back(((i * 5) % 255 - 127) / 128.0);
    s.push_back(((i * 3) % 199 - 99) / 128.0);
  }
  return s;
}

TEST(BandFiles, TheInputsFormatByDefaultWithCleanHeaders) {
  ScratchDirectory dir;
  const std::vector<double> input = Stereo(1001);
  struct Case {
    const char* file;
    int sndfileFormat;           // of the input
    std::vector<std::string> extra;
    const char* encoding;        // sox's "Sample Encoding" of the band files
    int bits;                    // sox's precision
    double step;                 // one step of the band files' format
  };
  const Case cases[] = {
      {"f32.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, {}, "32-bit Floating Point PCM", 25, 0.0},
      {"s16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, {}, "16-bit Signed Integer PCM", 16, 1.0 / 32768},
      {"s24.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, {}, "24-bit Signed Integer PCM", 24, 1.0 / 8388608},
      {"u8.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, {}, "8-bit Unsigned Integer PCM", 8, 1.0 / 128},
      {"s32.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_32, {}, "32-bit Signed Integer PCM", 32, 1.0 / 2147483648.0},
      {"f64.wav", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, {}, "64-bit Floating Point PCM", 54, 0.0},
      {"over.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, {"--out-format", "f64"}, "64-bit Floating Point PCM", 54, 0.0},
      {"under.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, {"--out-format", "s24"}, "24-bit Signed Integer PCM", 24, 1.0 / 8388608},
  };
  for (const Case& c : cases) {
    testing::WriteSound(dir.File(c.file), 44100, 2, input, c.sndfileFormat);
    const std::string out = dir.File(std::string("out-") + c.file);
    std::vector<std::string> words = {"render", dir.File(c.file), "-o", out, "--plugin",
                                      testing::kFakeEffectPath, "-q"};
    words.insert(words.end(), c.extra.begin(), c.extra.end());
    const ProgramRun run = RunOrvane(words);
    ASSERT_EQ(run.exitStatus, 0) << c.file << ": " << run.err;
    // The input as its file holds it (libsndfile's writer scales 8-bit
    // samples by 127).
    int inRate = 0, inChannels = 0;
    const std::vector<double> held = testing::ReadSound(dir.File(c.file), &inRate, &inChannels);
    for (int pin = 0; pin < 8; ++pin) {
      const std::string band = out + "/" + BandFileName(pin);
      const SoxReport info = Sox(dir, "--i '" + band + "'");
      EXPECT_EQ(info.status, 0) << band;
      EXPECT_EQ(info.err, "") << band;
      EXPECT_NE(info.out.find("Channels       : 1\n"), std::string::npos) << info.out;
      EXPECT_NE(info.out.find("Sample Rate    : 44100\n"), std::string::npos) << info.out;
      EXPECT_NE(info.out.find("Precision      : " + std::to_string(c.bits) + "-bit\n"), std::string::npos) << info.out;
      EXPECT_NE(info.out.find("= 1001 samples"), std::string::npos) << info.out;
      EXPECT_NE(info.out.find(std::string("Sample Encoding: ") + c.encoding + "\n"), std::string::npos)
          << c.file << "\n" << info.out;
      // Decoding the whole file draws no warning either.
      const SoxReport decode = Sox(dir, "'" + band + "' -n");
      EXPECT_EQ(decode.err, "") << band;
      EXPECT_EQ(SndfileComplaints(band), "") << band;
      int rate = 0, channels = 0;
      const std::vector<double> samples = testing::ReadSound(band, &rate, &channels);
      ASSERT_EQ(samples.size(), 1001u) << band;
      for (int i = 0; i < 1001; ++i) {
        const double expected = held[2 * i + pin / 4] * fake::OutputFactor(pin);
        ASSERT_NEAR(samples[i], expected, c.step / 2 + 1e-12) << band << " sample " << i;
      }
    }
  }
}

TEST(BandFiles, TheTestSignalGivesFloatBands) {
  ScratchDirectory dir;
  const ProgramRun run = RunOrvane({"render", "-o", dir.File("out"), "--plugin",
                                    testing::kFakeEffectPath, "--rate", "8000", "-q"});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  SF_INFO info = {};
  SNDFILE* file = sf_open(dir.File("out/right-band3.wav").c_str(), SFM_READ, &info);
  ASSERT_NE(file, nullptr);
  sf_close(file);
  EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
  EXPECT_EQ(info.frames, 8 * 8000);
}

TEST(BandFiles, MultichannelHoldsThePinsInOrder) {
  ScratchDirectory dir;
  const std::vector<double> input = Stereo(777);
  testing::WriteSound(dir.File("in.wav"), 48000, 2, input, SF_FORMAT_WAV | SF_FORMAT_PCM_24);
  const ProgramRun run =
      RunOrvane({"render", dir.File("in.wav"), "--multichannel", dir.File("mix/all.wav"),
                 "--plugin", testing::kFakeEffectPath, "-q"});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const SoxReport info = Sox(dir, "--i '" + dir.File("mix/all.wav") + "'");
  EXPECT_EQ(info.err, "");
  EXPECT_NE(info.out.find("Channels       : 8\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("Sample Encoding: 24-bit Signed Integer PCM\n"), std::string::npos) << info.out;
  EXPECT_EQ(Sox(dir, "'" + dir.File("mix/all.wav") + "' -n").err, "");
  int rate = 0, channels = 0;
  const std::vector<double> all = testing::ReadSound(dir.File("mix/all.wav"), &rate, &channels);
  ASSERT_EQ(channels, 8);
  ASSERT_EQ(all.size(), 777u * 8);
  for (int i = 0; i < 777; ++i) {
    for (int pin = 0; pin < 8; ++pin) {
      ASSERT_NEAR(all[8 * i + pin], input[2 * i + pin / 4] * fake::OutputFactor(pin), 0.5 / 8388608)
          << "frame " << i << " pin " << pin;
    }
  }
}

TEST(BandFiles, SeveralInputsEachIntoTheirOwnFolder) {
  ScratchDirectory dir;
  const std::vector<double> a = Stereo(1500);
  std::vector<double> b;
  for (int i = 0; i < 900; ++i) b.push_back((i % 64 - 32) / 64.0);  // mono
  testing::WriteSound(dir.File("A.wav"), 48000, 2, a, SF_FORMAT_WAV | SF_FORMAT_DOUBLE);
  testing::WriteSound(dir.File("B.flac"), 44100, 1, b, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
  const ProgramRun run = RunOrvane({"render", dir.File("A.wav"), dir.File("B.flac"), "-o",
                                    dir.File("out"), "--plugin", testing::kFakeEffectPath});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // One summary line per file, in the order given.
  std::istringstream lines(run.out);
  std::string first, second, rest;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_FALSE(std::getline(lines, rest)) << run.out;
  EXPECT_EQ(first.rfind(dir.File("A.wav") + ": 0.031 s at 48000 Hz, rendered in ", 0), 0u) << first;
  EXPECT_EQ(second.rfind(dir.File("B.flac") + ": 0.020 s at 44100 Hz, rendered in ", 0), 0u) << second;
  EXPECT_NE(first.find("x real time) into " + dir.File("out/A")), std::string::npos) << first;
  for (int pin = 0; pin < 8; ++pin) {
    int rate = 0, channels = 0;
    const auto bandA = testing::ReadSound(dir.File("out/A/" + BandFileName(pin)), &rate, &channels);
    EXPECT_EQ(rate, 48000);
    ASSERT_EQ(bandA.size(), 1500u);
    for (int i = 0; i < 1500; ++i) ASSERT_EQ(bandA[i], a[2 * i + pin / 4] * fake::OutputFactor(pin));
    const auto bandB = testing::ReadSound(dir.File("out/B/" + BandFileName(pin)), &rate, &channels);
    EXPECT_EQ(rate, 44100);
    ASSERT_EQ(bandB.size(), 900u);
    for (int i = 0; i < 900; ++i) ASSERT_NEAR(bandB[i], b[i] * fake::OutputFactor(pin), 0.5 / 32768);
  }
  const ProgramRun quiet = RunOrvane({"render", dir.File("A.wav"), dir.File("B.flac"), "-o",
                                      dir.File("again"), "--plugin", testing::kFakeEffectPath,
                                      "--quiet"});
  EXPECT_EQ(quiet.exitStatus, 0) << quiet.err;
  EXPECT_EQ(quiet.out, "");
}

}  // namespace
}  // namespace trivo
