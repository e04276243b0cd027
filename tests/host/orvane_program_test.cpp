// The orvane program as a process on the fake effect: exit status 0, 1 or 2
// with one line naming the problem, info's report, --set by name and index,
// render's eight files and the state file round trip, and a render that
// loads no drawing library and no JACK.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/host_test_support.h"
#include "tests/host/fake_effect/fake_protocol.h"

namespace trivo {
namespace {

using testing::ProgramRun;
using testing::RunOrvane;
using testing::ScratchDirectory;

// Counts newline characters, so text after the last newline is not counted: "a\nb" gives 1. A
// message that lacks its closing newline therefore fails a check for one line.
int LineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

TEST(OrvaneProgram, ExitStatusAndOneLineMessages) {
  ScratchDirectory dir;
  // Each stream is a temporary, destroyed at the end of its statement, so the file is written and
  // closed before any program run opens it. The single byte in "plain" serves three rows: as a
  // library that is none, as an output path that is no directory, and as a state of 1 byte where
  // the effect read 24.
  std::ofstream(dir.File("plain")) << "x";
  std::ofstream(dir.File("noise.wav")) << "not sound";
  const std::string fake = testing::kFakeEffectPath;
  struct Case {
    std::vector<std::string> arguments;
    // In these rows 2 answers a command line that cannot be carried out as typed, including a
    // --set that the loaded effect's parameters refuse, and 1 answers a file, directory or library
    // that cannot be used.
    int status;
    std::string mentions;  // in the one line on stderr
  };
  const Case cases[] = {
      {{"--frobnicate"}, 2, "an option before the command: --frobnicate"},
      {{"play"}, 2, "unknown command play"},
      {{"info", "--block", "x"}, 2, "--block x"},
      {{"info", "--plugin", dir.File("none.so")}, 1, dir.File("none.so") + ": no such file"},
      {{"info", "--plugin", dir.File("plain")}, 1, dir.File("plain") + ": not a shared library"},
      {{"info", "--plugin", testing::kNotAnEffectPath}, 1, "not an effect library"},
      {{"render", dir.File("absent.wav"), "-o", dir.File("o"), "--plugin", fake}, 1,
       dir.File("absent.wav") + ": cannot be read"},
      {{"render", dir.File("noise.wav"), "-o", dir.File("o"), "--plugin", fake}, 1,
       dir.File("noise.wav") + ": cannot be read"},
      {{"render", "-o", dir.File("plain"), "--plugin", fake}, 1,
       dir.File("plain") + ": not a directory"},
      {{"info", "--plugin", fake, "--set", "Volume=3"}, 2, "no parameter named \"Volume\""},
      {{"info", "--plugin", fake, "--set", "16=3"}, 2, "no parameter with index 16"},
      {{"info", "--plugin", fake, "--set", "Gain [dB]=loud"}, 2, "is not a number"},
      {{"info", "--plugin", fake, "--set", "Enable=maybe"}, 2, "is not ON, OFF, 1 or 0"},
      {{"info", "--plugin", fake, "--set", "9=1,0"}, 2, "is not three flags"},
      {{"info", "--plugin", fake, "--state", dir.File("absent.state")}, 1,
       dir.File("absent.state") + ": cannot be read"},
      {{"info", "--plugin", fake, "--state", dir.File("plain")}, 1,
       dir.File("plain") + ": not a state of this effect (1 bytes, the effect read 24)"},
  };
  // The line count is checked along with the text, so a second message, or a warning printed
  // beside the right one, fails the row too.
  for (const Case& c : cases) {
    const ProgramRun run = RunOrvane(c.arguments);
    EXPECT_EQ(run.exitStatus, c.status) << c.mentions << "\n" << run.err;
    EXPECT_EQ(LineCount(run.err), 1) << run.err;
    EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
  }
  const ProgramRun help = RunOrvane({"--help"});
  EXPECT_EQ(help.exitStatus, 0);
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // output begins with the usage line. Help goes to stdout, unlike the refusals above.
  EXPECT_EQ(help.out.rfind("usage: orvane", 0), 0u);
}

// The settings mix names and indexes and the ways of writing a value. "Shape" finds the parameter
// announced as "Shape " with a trailing space, and "B" stores that entry's value 20, not its
// position in the list. The flags "1,0,ON" come back as 1,0,1.
TEST(OrvaneProgram, InfoReportsTheAnnouncedTableAndSetValues) {
  const ProgramRun run =
      RunOrvane({"info", "--plugin", testing::kFakeEffectPath, "--set", "Mode=Both", "--set",
                 "Shape=B", "--set", "3=-4.5", "--set", "Enable=on", "--set", "9=1,0,ON",
                 "--set", "17=1", "--set", "Count=3"});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  // The fragments include the column padding, so a change of the report's layout fails here as
  // well as a wrong value.
  const char* expected[] = {
      "effect: \"FakeFX\" value 42",
      "inputs: 2",
      "  1  \"In1\"",
      "  7  \"Out7\"",
      "parameters: 7 announced",
      "\"Gain [dB]\"                real         8  range -12 .. 12  value -4.5",
      "\"Enable\"                   switch       4  switch ON/OFF  value 1",
      "\"Mode\"                     integer      4  list \"Low\"=2 \"High\"=1 \"Both\"=3  value 3",
      "\"Shape \"                   integer      4  list \"A\"=10 \"B\"=20 \"C\"=30  value 20",
      "\"Locks\"                    locks       12  three flags 0/1  value 1,0,1",
      "\"Count\"                    integer      4  range 1 .. 4  value 3",
      "\"Pin Type\"                 pin-format  60    value -",
  };
  for (const char* line : expected) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n---\n" << run.out;
  }
  // Announcement order.
  EXPECT_LT(run.out.find("\"Gain [dB]\""), run.out.find("\"Enable\""));
  // The loop above has already required both names, so a position of npos for a missing name
  // cannot make this order check pass unnoticed.
  EXPECT_LT(run.out.find("\"Count\""), run.out.find("\"Pin Type\""));
}

TEST(OrvaneProgram, RenderWritesTheEightBandsAndStateRoundTrips) {
  ScratchDirectory dir;
  // The samples are multiples of 1/16, which a double holds exactly, so the bands can be compared
  // with == further down. Left repeats every 16 frames and right every 8, which makes swapped
  // channels show: frame 3 is -0.3125 on the left and -0.0625 on the right.
  std::vector<double> stereo;
  for (int i = 0; i < 1000; ++i) {
    stereo.push_back((i % 16 - 8) / 16.0);
    stereo.push_back((i % 8 - 4) / 16.0);
  }
  testing::WriteWav(dir.File("in.wav"), 44100, 2, stereo);
  // 1000 frames do not divide by a block of 77: twelve full blocks make 924 and the last one has
  // 76. The size check on each band below thus also shows that the short block is neither dropped
  // nor padded.
  const ProgramRun render =
      RunOrvane({"render", dir.File("in.wav"), "-o", dir.File("out"), "--plugin",
                 testing::kFakeEffectPath, "--pin-format", "s8", "--block", "77",
                 "--set", "Mode=Both", "--save-state", dir.File("saved.state")});
  ASSERT_EQ(render.exitStatus, 0) << render.err;
  EXPECT_TRUE(render.err.empty()) << render.err;  // no progress bar without a terminal
  const char* names[] = {"left-band1.wav",  "left-band2.wav",  "left-band3.wav",
                         "left-band4.wav",  "right-band1.wav", "right-band2.wav",
                         "right-band3.wav", "right-band4.wav"};
  for (int o = 0; o < 8; ++o) {
    int rate = 0, channels = 0;
    const std::vector<double> band = testing::ReadSound(dir.File(std::string("out/") + names[o]), &rate, &channels);
    EXPECT_EQ(rate, 44100);
    EXPECT_EQ(channels, 1);
    ASSERT_EQ(band.size(), 1000u);
    for (int i = 0; i < 1000; ++i) {
      // o / 4 is 0 for the four left bands and 1 for the four right ones, which picks the channel
      // within the interleaved frame. Band 5 at frame 3 is compared with stereo[7], the right
      // sample of that frame, times the factor of output 5.
      ASSERT_EQ(band[i], stereo[2 * i + o / 4] * fake::OutputFactor(o)) << names[o] << " " << i;
    }
  }
  // The saved state loads back and saves the same bytes again.
  const ProgramRun again =
      RunOrvane({"info", "--plugin", testing::kFakeEffectPath, "--state", dir.File("saved.state"),
                 "--save-state", dir.File("again.state")});
  ASSERT_EQ(again.exitStatus, 0) << again.err;
  // This run has no --set, so the value 3 can only have come from the loaded state.
  EXPECT_NE(again.out.find("\"Mode\"                     integer      4  list \"Low\"=2 \"High\"=1 \"Both\"=3  value 3"),
            std::string::npos)
      << again.out;
  std::ifstream a(dir.File("saved.state"), std::ios::binary), b(dir.File("again.state"), std::ios::binary);
  const std::string first((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
  const std::string second((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>());
  // Without the size check two files that are both empty or could not be opened would compare
  // equal. The expected size is the one the fake effect declares.
  EXPECT_EQ(first.size(), static_cast<std::size_t>(fake::kStateBytes));
  EXPECT_EQ(first, second);
}

// A render draws nothing and plays nothing live, so it runs without the
// drawing, text and display libraries, which the platform layer loads when
// something is first drawn (as the screenshot's editor is), and without
// JACK. The dynamic loader names every library it loads when LD_DEBUG=files.
TEST(OrvaneProgram, ARenderLoadsNeitherTheDrawingLibrariesNorJack) {
  if (!testing::FileExists(testing::kRealEffectPath)) GTEST_SKIP() << "libtrivo4way.so not built";
  ScratchDirectory dir;
  testing::WriteWav(dir.File("in.wav"), 48000, 2, std::vector<double>(2 * 4000, 0.25));
  ::setenv("LD_DEBUG", "files", 1);
  // Both runs take LD_DEBUG from this process's environment. It is removed before the first
  // ASSERT, because a failing ASSERT leaves the test at once and would otherwise leave the
  // variable set for the tests after it.
  const ProgramRun render =
      RunOrvane({"render", dir.File("in.wav"), "-o", dir.File("out"), "--plugin", testing::kRealEffectPath});
  const ProgramRun screenshot = RunOrvane(
      {"screenshot", "--plugin", testing::kFakeEditorEffectPath, "-o", dir.File("editor.png")});
  ::unsetenv("LD_DEBUG");
  ASSERT_EQ(render.exitStatus, 0) << render.err;
  ASSERT_EQ(screenshot.exitStatus, 0) << screenshot.err;
  // Shows that the loader's trace did reach stderr. On an empty trace the checks for absent
  // libraries would pass without proving anything.
  ASSERT_NE(render.err.find("libtrivo4way.so"), std::string::npos) << "LD_DEBUG=files names nothing";
  for (const char* library : {"libcairo.so", "libpango", "libfontconfig.so", "libX11.so", "libjack.so"}) {
    EXPECT_EQ(render.err.find(library), std::string::npos) << library;
  }
  // The counterpart of the loop above: a program that does draw has these names in its trace, so
  // their absence from render's trace means they were not loaded. "libpango" has no ending, so it
  // matches any library whose name starts that way.
  for (const char* library : {"libcairo.so", "libpango"}) {
    EXPECT_NE(screenshot.err.find(library), std::string::npos) << library;
  }
}

}  // namespace
}  // namespace trivo
