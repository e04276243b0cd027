// orvane render refuses bad input and unusable outputs with exit status 1 or
// 2 and one line naming the file and the reason, before any processing, and
// leaves no file or directory behind; a file found truncated while reading
// discards everything written for it.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>

#include "support/host_test_support.h"

namespace trivo {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;
using testing::RunOrvane;
using testing::ScratchDirectory;

std::vector<double> Ramp(int frames, int channels) {
  std::vector<double> samples;
  for (int i = 0; i < frames * channels; ++i) samples.push_back(((i * 37) % 200 - 100) / 256.0);
  return samples;
}

// Every path below the directory, for comparing before and after.
std::vector<std::string> Tree(const std::string& directory) {
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    paths.push_back(entry.path().string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(RenderRefusals, EachNamesTheProblemAndLeavesNothingBehind) {
  ScratchDirectory dir;
  testing::WriteWav(dir.File("stereo.wav"), 48000, 2, Ramp(3000, 2));
  testing::WriteWav(dir.File("three.wav"), 48000, 3, Ramp(3000, 3));
  // 2000 stereo frames of doubles: 16 bytes each behind a 44-byte header
  // (libsndfile's double WAV has a fact and a PEAK chunk: measure it).
  testing::WriteWav(dir.File("short.wav"), 48000, 2, Ramp(2000, 2));
  const auto fullSize = fs::file_size(dir.File("short.wav"));
  fs::resize_file(dir.File("short.wav"), fullSize - 1500 * 16);
  // A FLAC file whose frames end before its stream header says.
  testing::WriteSound(dir.File("short.flac"), 48000, 2, Ramp(48000, 2),
                      SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
  fs::resize_file(dir.File("short.flac"), fs::file_size(dir.File("short.flac")) / 2);
  std::ofstream(dir.File("notes.txt")) << "these are words, not samples\n";
  std::ofstream(dir.File("plain")) << "x";
  fs::create_directory(dir.File("folder.wav"));

  const std::string fake = testing::kFakeEffectPath;
  const std::string out = dir.File("out");
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string mentions;
  };
  const Case cases[] = {
      {{"render", dir.File("three.wav"), "-o", out}, 1,
       dir.File("three.wav") + ": has 3 channels; the crossover takes 1 or 2 (pick two with --channels A,B)"},
      {{"render", dir.File("three.wav"), "--channels", "1,4", "-o", out}, 1,
       dir.File("three.wav") + ": has 3 channels; --channels 1,4 names one it lacks"},
      {{"render", dir.File("short.wav"), "-o", out}, 1,
       dir.File("short.wav") + ": truncated: the header gives 2000 frames (0.042 s), the file holds 500 frames (0.010 s)"},
      {{"render", dir.File("short.flac"), "-o", out}, 1,
       dir.File("short.flac") + ": truncated: the header gives 48000 frames (1.000 s), the data ends after"},
      {{"render", dir.File("absent.wav"), "-o", out}, 1,
       dir.File("absent.wav") + ": cannot be read: no such file"},
      {{"render", dir.File("plain") + "/in.wav", "-o", out}, 1,
       dir.File("plain") + "/in.wav: cannot be read: a part of the path is not a directory"},
      {{"render", dir.File("folder.wav"), "-o", out}, 1,
       dir.File("folder.wav") + ": a directory, not a sound file"},
      {{"render", dir.File("notes.txt"), "-o", out}, 1,
       dir.File("notes.txt") + ": cannot be read: not a sound file libsndfile knows (format not recognised)"},
      {{"render", dir.File("stereo.wav"), "-o", dir.File("plain")}, 1,
       dir.File("plain") + ": not a directory"},
      {{"render", dir.File("stereo.wav"), "-o", dir.File("plain") + "/sub"}, 1,
       dir.File("plain") + "/sub: cannot create the directory"},
      {{"render", dir.File("stereo.wav"), "-o", "/proc/orvane-out"}, 1,
       "/proc/orvane-out: cannot create the directory"},
      // The second input is refused: the first one writes nothing either.
      {{"render", dir.File("stereo.wav"), dir.File("three.wav"), "-o", out}, 1,
       dir.File("three.wav") + ": has 3 channels"},
      {{"render", dir.File("stereo.wav"), dir.File("sub/stereo.flac"), "-o", out}, 2,
       dir.File("stereo.wav") + " and " + dir.File("sub/stereo.flac") + " would both write " + out + "/stereo"},
      // Options found wrong once the effect is loaded: the output prepared
      // for them goes again.
      {{"render", dir.File("stereo.wav"), "-o", out, "--set", "Volume=3"}, 2,
       "no parameter named \"Volume\""},
      {{"render", dir.File("stereo.wav"), "-o", out, "--set-at", "0.01:Volume=3"}, 2,
       "--set-at 0.01:Volume=3: no parameter named \"Volume\""},
      {{"screenshot", "-o", dir.File("shot.jpg")}, 2,
       "screenshot -o " + dir.File("shot.jpg") + ": writes PNG only; name a .png file"},
      {{"render", "-o", out, "--multichannel", dir.File("all.wav")}, 2,
       "render takes -o DIR or --multichannel FILE, not both"},
  };
  const std::vector<std::string> before = Tree(dir.path());
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--plugin", fake});
    const ProgramRun run = RunOrvane(arguments);
    EXPECT_EQ(run.exitStatus, c.status) << c.mentions << "\n" << run.err;
    EXPECT_EQ(LineCount(run.err), 1) << run.err;
    EXPECT_NE(run.err.find(c.mentions), std::string::npos) << "wanted: " << c.mentions << "\ngot: " << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_EQ(Tree(dir.path()), before) << c.mentions;
  }
}

}  // namespace
}  // namespace trivo
