// orvane live against a JACK server of the test's own: the bands of a two-tone
// signal played live against render's of the same signal, the state saved at
// the stop, no allocation in the process callback, and the faults (no server,
// a missing port, the server gone).
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "support/host_test_support.h"
#include "support/live_test_support.h"

namespace trivo::testing {
namespace {

constexpr std::size_t kRecordFrames = 2 * kLiveTestRate;
// The settled second that is compared: the second half of the recording.
constexpr std::size_t kSettled = kLiveTestRate;
// The settled second is measured in ten windows of 0.1 s (whole periods of
// both tones) and the median taken, so that a cycle the loaded machine
// dropped (an xrun) in one window does not decide the level.
constexpr std::size_t kWindows = 10;
constexpr std::size_t kWindow = kSettled / kWindows;

template <typename Sample>
double SettledLevelDb(const Sample* signal, double frequency) {
  std::vector<double> levels;
  for (std::size_t w = 0; w < kWindows; ++w) {
    levels.push_back(ToneLevelDb(signal + kSettled + w * kWindow, kWindow, frequency));
  }
  std::sort(levels.begin(), levels.end());
  return (levels[kWindows / 2 - 1] + levels[kWindows / 2]) / 2.0;
}

// Levels of render's bands below this are stop-band residue: live must only
// keep them low too.
constexpr double kStopBandDb = -80.0;
const char* const kBandFiles[8] = {"left-band1",  "left-band2",  "left-band3",  "left-band4",
                                   "right-band1", "right-band2", "right-band3", "right-band4"};

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A figure of the line live prints at exit, e.g. "xruns".
long long Figure(const std::string& out, const std::string& what) {
  std::smatch match;
  if (!std::regex_search(out, match, std::regex("([0-9]+) " + what))) return -1;
  return std::stoll(match[1].str());
}

// The right channel's band 1 at -6 dB: live must apply --set before audio.
const std::vector<std::string> kSettings = {"--set", "4=2", "--set", "7=1", "--set", "8=-6"};

// render of the tones (three seconds, so that the compared second is the
// same one) with the same settings: the levels of both tones in each band.
std::array<std::array<double, 2>, 8> RenderedLevels(const ScratchDirectory& dir) {
  std::vector<double> interleaved;
  for (long n = 0; n < 3 * kLiveTestRate; ++n) {
    interleaved.push_back(ToneSample(kLeftTones, n));
    interleaved.push_back(ToneSample(kRightTones, n));
  }
  WriteWav(dir.File("tones.wav"), kLiveTestRate, 2, interleaved);
  std::vector<std::string> args = {"render", dir.File("tones.wav"), "-o", dir.File("bands"),
                                   "--plugin", kRealEffectPath, "--save-state",
                                   dir.File("render.state")};
  args.insert(args.end(), kSettings.begin(), kSettings.end());
  const ProgramRun run = RunOrvane(args);
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  std::array<std::array<double, 2>, 8> levels{};
  for (int o = 0; o < 8; ++o) {
    int rate = 0;
    int channels = 0;
    const std::vector<double> band =
        ReadSound(dir.File("bands/") + kBandFiles[o] + ".wav", &rate, &channels);
    EXPECT_EQ(band.size(), 3u * kLiveTestRate);
    levels[o][0] = SettledLevelDb(band.data(), kLowTone);
    levels[o][1] = SettledLevelDb(band.data(), kHighTone);
  }
  return levels;
}

// Each band carries both tones at render's levels in the settled second of
// the tester's recording.
void ExpectRenderLevels(const ToneTester& tester, const std::array<std::array<double, 2>, 8>& rendered,
                        const std::string& figures) {
  for (int o = 0; o < 8; ++o) {
    const double tones[2] = {kLowTone, kHighTone};
    for (int t = 0; t < 2; ++t) {
      const double live = SettledLevelDb(tester.recorded(o).data(), tones[t]);
      SCOPED_TRACE(std::string(kBandFiles[o]) + " at " + std::to_string(tones[t]) + " Hz; " +
                   figures);
      if (rendered[o][t] > kStopBandDb) {
        EXPECT_NEAR(live, rendered[o][t], 0.1);
      } else {
        EXPECT_LT(live, kStopBandDb + 10.0);
      }
    }
  }
}

// orvane live with the settings, its inputs fed by the tester's tones and
// its eight outputs into the tester's inputs, and the options given.
std::vector<std::string> LiveOnTheTester(const std::vector<std::string>& more) {
  std::vector<std::string> args = {"live", "--no-editor", "--plugin", kRealEffectPath,
                                   "--connect-in", ToneTester::SourcesArgument(),
                                   "--connect-out", ToneTester::DestinationsArgument()};
  args.insert(args.end(), more.begin(), more.end());
  args.insert(args.end(), kSettings.begin(), kSettings.end());
  return args;
}

TEST(LiveTest, BandsCarryTheTonesAtRenderLevelsAndTheStopSavesTheState) {
  if (!FileExists(kRealEffectPath)) GTEST_SKIP() << "libtrivo4way.so is not built";
  ScratchDirectory dir;
  const auto rendered = RenderedLevels(dir);

  JackTestServer server;
  ToneTester tester(kRecordFrames);
  BackgroundOrvane live(LiveOnTheTester({"--save-state", dir.File("live.state")}));
  ASSERT_TRUE(tester.WaitForRecording(kLiveGuardSeconds)) << "the eight outputs were never all connected";
  const ProgramRun run = live.Stop(SIGTERM);
  ASSERT_EQ(run.exitStatus, 0) << run.err;

  ExpectRenderLevels(tester, rendered, run.out);

  // Both tones pass somewhere on each side: the comparison is not of silence.
  EXPECT_NEAR(rendered[0][0], 20.0 * std::log10(kLeftTones.low), 0.5);
  EXPECT_NEAR(rendered[4][0], 20.0 * std::log10(kRightTones.low) - 6.0, 0.5);

  // The stop wrote the state the settings give, as render saves it.
  const std::vector<std::uint8_t> saved = ReadBytes(dir.File("live.state"));
  EXPECT_EQ(saved.size(), 1224u);
  EXPECT_EQ(saved, ReadBytes(dir.File("render.state")));

  // The figures at exit: cycles ran, and the callback made no allocation.
  EXPECT_GE(Figure(run.out, "cycles"), static_cast<long long>(kRecordFrames / kLiveTestPeriod))
      << run.out;
  EXPECT_EQ(Figure(run.out, "allocations"), 0) << run.out;
  EXPECT_EQ(Figure(run.out, "frees"), 0) << run.out;
}

// A new server period reaches the effect (Stop, BlockSizeChanged, Start on
// the user-interface thread) and the bands go on as render has them; until
// then the longer periods run in pieces the effect's buffers hold.
TEST(LiveTest, ANewPeriodReachesTheEffectAndTheBandsGoOn) {
  if (!FileExists(kRealEffectPath)) GTEST_SKIP() << "libtrivo4way.so is not built";
  ScratchDirectory dir;
  const auto rendered = RenderedLevels(dir);
  JackTestServer server;
  ToneTester tester(kRecordFrames);
  BackgroundOrvane live(LiveOnTheTester({"--trace"}));
  ASSERT_TRUE(tester.WaitForConnections(10, kLiveGuardSeconds));
  ASSERT_EQ(tester.SetPeriod(2 * kLiveTestPeriod), 0);
  tester.RecordAgain();
  ASSERT_TRUE(tester.WaitForRecording(kLiveGuardSeconds));
  const ProgramRun run = live.Stop(SIGTERM);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  ExpectRenderLevels(tester, rendered, run.out);
  // The effect heard of the new block size once (its notice for index 0)
  // and asked for the pin format again when started after it.
  const std::string notice = "callback 29 ParameterChanged a=0 ";
  const std::size_t at = run.err.find(notice);
  ASSERT_NE(at, std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(notice, at + 1), std::string::npos);
  EXPECT_NE(run.err.find("callback 8 GetPinFormat", at), std::string::npos);
  EXPECT_EQ(Figure(run.out, "allocations"), 0) << run.out;
}

TEST(LiveTest, NoServerIsOneLineAndFailure) {
  setenv("JACK_DEFAULT_SERVER", "trivo-test-no-such-server", 1);
  const ProgramRun run = RunOrvane({"live", "--no-editor", "--plugin", kRealEffectPath});
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.err,
            "orvane: live: no JACK server is running (the JACK server "
            "\"trivo-test-no-such-server\")\n");
}

TEST(LiveTest, AMissingPortIsNamedAndNothingIsConnected) {
  if (!FileExists(kRealEffectPath)) GTEST_SKIP() << "libtrivo4way.so is not built";
  JackTestServer server;
  ToneTester tester(1);
  std::string destinations = ToneTester::DestinationsArgument();
  destinations.replace(destinations.rfind("tester:in_8"), 11, "tester:in_9");
  const ProgramRun run = RunOrvane({"live", "--no-editor", "--plugin", kRealEffectPath,
                                    "--connect-in", ToneTester::SourcesArgument(),
                                    "--connect-out", destinations});
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.err, "orvane: live: --connect-out: no JACK port tester:in_9 (nothing connected)\n");
  // Notices come in order: after one connection of the test's own, only it
  // was made.
  jack_client_t* marker = jack_client_open("marker", JackNoStartServer, nullptr);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(jack_connect(marker, "tester:out_left", "system:playback_1"), 0);
  jack_client_close(marker);
  ASSERT_TRUE(tester.WaitForConnections(1, kLiveGuardSeconds));
  EXPECT_EQ(tester.connectionsMade(), 1);
}

TEST(LiveTest, TheServerGoingAwayEndsTheProgramAndSavesTheState) {
  if (!FileExists(kRealEffectPath)) GTEST_SKIP() << "libtrivo4way.so is not built";
  ScratchDirectory dir;
  JackTestServer server;
  ToneTester tester(1);
  BackgroundOrvane live({"live", "--no-editor", "--plugin", kRealEffectPath, "--set", "8=-3",
                         "--connect-in", ToneTester::SourcesArgument(), "--save-state",
                         dir.File("live.state")});
  // Once the running client has connected its inputs, the server goes.
  ASSERT_TRUE(tester.WaitForConnections(2, kLiveGuardSeconds));
  server.Kill();
  const ProgramRun run = live.Wait(kLiveGuardSeconds);
  EXPECT_EQ(run.exitStatus, 1) << run.err;
  EXPECT_NE(run.err.find("orvane: live: the JACK server went away"), std::string::npos) << run.err;
  EXPECT_EQ(ReadBytes(dir.File("live.state")).size(), 1224u);
}

}  // namespace
}  // namespace trivo::testing
