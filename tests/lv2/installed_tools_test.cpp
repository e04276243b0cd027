// The installed bundle as Debian's LV2 tools see it: lv2ls finds it with
// LV2_PATH set to the install folder, lv2info lists every port, lv2file
// renders a stereo file into the same eight bands as the installed orvane,
// and every installed program and library finds its own through relative
// run paths.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/test_signal.h"
#include "lv2/plugin_uris.h"
#include "lv2/port_layout.h"
#include "support/lilv_test_host.h"

namespace trivo::lv2::testing {
namespace {

// The status stays -1 when the command could not be started, so a check for 0 fails then too.
struct CommandResult {
  int status = -1;
  std::string output;
};

// Runs the command through the shell and collects its output and error streams together, so a
// failed check can print the tool's own message. The pipe is read to its end before pclose, which
// then waits for the command.
CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
  // This is the wait status and not the bare exit code: 0 means a normal exit with 0, while an
  // exit with 1 shows as 256 on Linux.
  result.status = pclose(pipe);
  return result;
}

// Sets the variable for this one command only. It replaces the default search folders, so a copy
// of the plug-in installed elsewhere on the system cannot satisfy a test.
std::string WithLv2Path(const std::string& command) {
  return "env LV2_PATH='" + InstallPrefix() + "/lib/lv2' " + command;
}

class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp writes the unique ending into its argument, so the pattern has to be a writable
    // array.
    char pattern[] = "/tmp/trivo-lv2-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  // Only joins the path; the file is created by whoever writes to it.
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Writes the first frames of the signal, which must hold at least that many in each channel. The
// samples are rounded to float here once, so both programs start from identical input.
void WriteStereoFloatWav(const std::string& path, const StereoSignal& signal, std::size_t frames) {
  SF_INFO info{};
  info.samplerate = signal.sampleRate;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr);
  std::vector<float> interleaved(2 * frames);
  for (std::size_t i = 0; i < frames; ++i) {
    interleaved[2 * i] = static_cast<float>(signal.left[i]);
    interleaved[2 * i + 1] = static_cast<float>(signal.right[i]);
  }
  sf_writef_float(file, interleaved.data(), static_cast<sf_count_t>(frames));
  sf_close(file);
}

// Returns the samples interleaved, frame by frame. When the file cannot be opened the result is
// empty and *channels is left untouched, so callers set it to 0 first and their channel check
// fails.
std::vector<float> ReadFloats(const std::string& path, int* channels) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) return {};
  std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
  // Counts in frames, not in single samples, while the vector holds frames times channels.
  sf_readf_float(file, samples.data(), info.frames);
  sf_close(file);
  *channels = info.channels;
  return samples;
}

TEST(InstalledBundle, Lv2lsFindsThePluginInTheInstallFolder) {
  const CommandResult listed = RunCommand(WithLv2Path("lv2ls"));
  ASSERT_EQ(listed.status, 0) << listed.output;
  EXPECT_NE(listed.output.find(kPluginUri), std::string::npos) << listed.output;
}

TEST(InstalledBundle, Lv2infoListsEveryPortWithItsSymbol) {
  const CommandResult info = RunCommand(WithLv2Path(std::string("lv2info ") + kPluginUri));
  ASSERT_EQ(info.status, 0) << info.output;
  for (std::uint32_t p = 0; p < PortCount(); ++p) {
    // The tab before and the colon after the number keep port 1 from being found in the line of
    // port 10.
    EXPECT_NE(info.output.find("\tPort " + std::to_string(p) + ":"), std::string::npos) << "port " << p;
  }
  // The number after the last port must be missing, which makes the count exact and not just a
  // lower limit.
  EXPECT_EQ(info.output.find("\tPort " + std::to_string(PortCount()) + ":"), std::string::npos);
  for (std::uint32_t p = 0; p < kFirstControlPort; ++p) {
    // The line end belongs to the search text, so a symbol that merely begins with this one does
    // not count.
    EXPECT_NE(info.output.find("Symbol:      " + AudioPortSymbol(p) + "\n"), std::string::npos);
  }
  for (const ControlPort& port : ControlPorts()) {
    EXPECT_NE(info.output.find("Symbol:      " + port.symbol + "\n"), std::string::npos) << port.symbol;
  }
  EXPECT_NE(info.output.find("Name:        Right Ch Band [4]\n"), std::string::npos);
  EXPECT_NE(info.output.find("urn:trivo4way:crossover:editor"), std::string::npos);
}

// Checks the run paths written in the files with readelf, then what the loader makes of them with
// ldd. An absolute run path would tie the files to the folder they were built or installed in.
TEST(InstalledBundle, ProgramsAndLibrariesFindTheirOwnThroughRelativeRunPaths) {
  const std::string prefix = InstallPrefix();
  const std::vector<std::string> files = {
      prefix + "/bin/orvane", prefix + "/lib/libtrivo4way.so", prefix + "/lib/libplatform.so",
      InstalledBundle() + kWrapperBinary, InstalledBundle() + kEffectLibraryFile,
      InstalledBundle() + "libplatform.so"};
  for (const std::string& file : files) {
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const CommandResult dynamic = RunCommand("readelf -d '" + file + "'");
    ASSERT_EQ(dynamic.status, 0) << dynamic.output;
    std::size_t at = 0;
    // The text matches both "rpath: [" and "runpath: [", the two kinds readelf prints, and is 7
    // characters long, hence the at + 7. A file with no such entry passes.
    while ((at = dynamic.output.find("path: [", at)) != std::string::npos) {
      const std::size_t end = dynamic.output.find(']', at);
      const std::string entry = dynamic.output.substr(at + 7, end - at - 7);
      // Each element: an empty one is the current folder to the loader.
      for (std::size_t from = 0, colon = 0; colon != std::string::npos; from = colon + 1) {
        colon = entry.find(':', from);
        const std::string element = entry.substr(from, colon - from);
        // rfind from position 0 can match only at the very start, so this is a test for the
        // prefix, and an empty element fails it.
        EXPECT_EQ(element.rfind("$ORIGIN", 0), 0u) << file << " has run path [" << entry << "]";
      }
      at = end;
    }
  }
  // The wrapper and the installed orvane resolve the windowing layer inside the prefix.
  for (const std::string& file : {InstalledBundle() + kWrapperBinary, prefix + "/bin/orvane"}) {
    const CommandResult linked = RunCommand("ldd '" + file + "'");
    const std::size_t line = linked.output.find("libplatform.so => ");
    ASSERT_NE(line, std::string::npos) << linked.output;
    const std::string resolved = linked.output.substr(line, linked.output.find('\n', line) - line);
    // A library the loader does not find is listed as "not found" and fails here. The slash after
    // the prefix keeps a neighbouring folder whose name merely starts the same from matching.
    EXPECT_NE(resolved.find(" => " + prefix + "/"), std::string::npos) << file << ": " << resolved;
  }
}

// Renders one input with orvane and with the plug-in under lv2file and demands equal samples, bit
// for bit in value, so neither the wrapper nor the host's block size may change the sound.
TEST(InstalledBundle, Lv2fileGivesTheBandsOfOrvaneRenderAtEveryBlockSize) {
  ScratchFolder scratch;
  // The sweep lasts 4 s, so these frames end inside it, at about 10 * 2200^(1.5 / 4) = 179 Hz.
  constexpr std::size_t kFrames = 72000;  // 1.5 s at 48 kHz: sweep from 10 Hz on
  const StereoSignal signal = MakeTestSignal(48000);
  WriteStereoFloatWav(scratch.File("in.wav"), signal, kFrames);
  const char* names[8] = {"left-band1", "left-band2", "left-band3", "left-band4",
                          "right-band1", "right-band2", "right-band3", "right-band4"};
  const CommandResult render = RunCommand("'" + InstallPrefix() + "/bin/orvane' render '" +
                                          scratch.File("in.wav") + "' -o '" + scratch.File("bands") +
                                          "' --out-format f32");
  ASSERT_EQ(render.status, 0) << render.output;
  std::array<std::vector<float>, 8> bands;
  for (int b = 0; b < 8; ++b) {
    int channels = 0;
    bands[b] = ReadFloats(scratch.File("bands/") + names[b] + ".wav", &channels);
    ASSERT_EQ(channels, 1);
    // The lengths are asserted because the comparison below indexes every band up to kFrames.
    ASSERT_EQ(bands[b].size(), kFrames);
  }
  // 72000 frames are 1125 blocks of 64 and 72 of 1000, but 140 blocks of 512 with 320 frames left
  // over, so a short last block is covered as well.
  for (const int block : {64, 512, 1000}) {
    SCOPED_TRACE("lv2file block " + std::to_string(block));
    const std::string out = scratch.File("lv2-" + std::to_string(block) + ".wav");
    const CommandResult run = RunCommand(WithLv2Path("lv2file -b " + std::to_string(block) + " -i '" +
                                                     scratch.File("in.wav") + "' -o '" + out + "' " + kPluginUri));
    ASSERT_EQ(run.status, 0) << run.output;
    int channels = 0;
    const std::vector<float> rendered = ReadFloats(out, &channels);
    ASSERT_EQ(channels, 8);
    // The plug-in's file must be exactly as long as the input, so that sample i of both renderings
    // is the same moment.
    ASSERT_EQ(rendered.size(), 8 * kFrames);
    for (int b = 0; b < 8; ++b) {
      std::size_t differing = 0, first = kFrames;
      for (std::size_t i = 0; i < kFrames; ++i) {
        // The eight channels are interleaved: band index 2 at frame 10 is element 8 * 10 + 2 = 82.
        // The comparison is exact, with no tolerance.
        if (rendered[8 * i + static_cast<std::size_t>(b)] != bands[b][i]) {
          // Notes only the first differing frame; the count goes on, and one message per band
          // reports it.
          if (differing++ == 0) first = i;
        }
      }
      EXPECT_EQ(differing, 0u) << names[b] << ": first difference at sample " << first;
    }
  }
}

}  // namespace
}  // namespace trivo::lv2::testing
