// A finished file takes its final name in one step: a regular file or a
// link of that name is replaced (the displaced file handed back to be
// removed), a directory of that name is refused and kept; and the band file
// writer, committing over the band files of an earlier render, leaves the new
// files and nothing else.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/band_file_writer.h"
#include "host/file_replacement.h"
#include "support/host_test_support.h"

namespace {

namespace fs = std::filesystem;

std::string Text(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void Put(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

enum class Target { kNone, kFile, kLink, kDirectory };

TEST(FileReplacement, FinalNameTakenInOneStep) {
  struct Case {
    Target target;
    bool moved;
    bool displaces;
  };
  for (const Case& c : {Case{Target::kNone, true, false}, Case{Target::kFile, true, true},
                        Case{Target::kLink, true, true}, Case{Target::kDirectory, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.target));
    trivo::testing::ScratchDirectory scratch;
    const std::string from = scratch.File(".band.wav.partial"), to = scratch.File("band.wav");
    const std::string linked = scratch.File("linked.wav");
    Put(from, "new");
    if (c.target == Target::kFile) Put(to, "old");
    if (c.target == Target::kLink) {
      Put(linked, "linked");
      ASSERT_EQ(::symlink(linked.c_str(), to.c_str()), 0);
    }
    if (c.target == Target::kDirectory) {
      fs::create_directory(to);
      Put(to + "/kept", "kept");
    }
    std::string displaced, error;
    ASSERT_EQ(trivo::MoveIntoPlace(from, to, &displaced, &error), c.moved) << error;
    if (!c.moved) {
      EXPECT_FALSE(error.empty());
      EXPECT_EQ(Text(from), "new");
      EXPECT_EQ(Text(to + "/kept"), "kept");
      continue;
    }
    struct stat status = {};
    ASSERT_EQ(::lstat(to.c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(Text(to), "new");
    if (c.target == Target::kLink) {
      EXPECT_EQ(Text(linked), "linked");
    }
    // Either swapped out and handed back, or gone with a plain rename.
    if (!displaced.empty()) {
      EXPECT_EQ(displaced, from);
      EXPECT_TRUE(c.displaces);
      if (c.target == Target::kFile) {
        EXPECT_EQ(Text(from), "old");
      }
    } else {
      EXPECT_FALSE(trivo::testing::FileExists(from));
    }
  }
}

// Two renders into one folder, the second of other samples and length.
TEST(FileReplacement, CommitOverEarlierBandFilesLeavesOnlyTheNewOnes) {
  trivo::testing::ScratchDirectory scratch;
  const std::string folder = scratch.File("bands");
  std::vector<std::string> first;
  for (const std::size_t frames : {std::size_t{3000}, std::size_t{1200}}) {
    trivo::BandFileWriter writer;
    std::string error;
    ASSERT_TRUE(writer.OpenDirectory(folder, 48000, trivo::OutputSampleFormat::kInt16, &error)) << error;
    std::vector<double> samples(frames, frames == 3000 ? 0.25 : -0.5);
    std::array<const double*, trivo::kBandOutputs> bands;
    bands.fill(samples.data());
    ASSERT_TRUE(writer.Write(bands, frames, &error)) << error;
    ASSERT_TRUE(writer.Commit(&error)) << error;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names.size(), static_cast<std::size_t>(trivo::kBandOutputs));
    for (const std::string& path : writer.paths()) {
      const std::string bytes = Text(path);
      ASSERT_EQ(bytes.size(), 44 + 2 * frames) << path;
      // The last sample: 0.25 * 32768 = 8192 (0x2000), -0.5 * 32768 = -16384 (0xC000).
      EXPECT_EQ(static_cast<unsigned char>(bytes.back()), frames == 3000 ? 0x20 : 0xC0) << path;
    }
  }
}

}  // namespace
