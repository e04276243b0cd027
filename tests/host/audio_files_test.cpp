// Sound files through libsndfile: the band writers in each output format read
// back within that format's resolution, integer formats clip instead of
// wrapping, readers take channel 1 as left and feed a mono file to both.
#include <gtest/gtest.h>

#include <sndfile.h>

#include <cmath>
#include <fstream>

#include "host/audio_files.h"
#include "support/host_test_support.h"

namespace trivo {
namespace {

using testing::ScratchDirectory;

// Each format gets a fresh scratch directory, so a file left by an earlier format can't satisfy a
// later check. The files are read with libsndfile directly, which checks the header's subtype,
// rate and channel count along with the samples.
TEST(AudioFiles, BandFilesReadBackInEveryOutputFormat) {
  struct Case {
    OutputSampleFormat format;
    int subtype;
    double tolerance;  // one step of the format (libsndfile keeps the top bits)
  };
  // A tolerance of 0.0 demands bit-true doubles. 6e-8 is just above 2^-24, the spacing of 32-bit
  // floats between 0.5 and 1, and no sample here exceeds 0.9.
  const Case cases[] = {{OutputSampleFormat::kFloat64, SF_FORMAT_DOUBLE, 0.0},
                        {OutputSampleFormat::kFloat32, SF_FORMAT_FLOAT, 6e-8},
                        {OutputSampleFormat::kInt24, SF_FORMAT_PCM_24, 1.0 / 8388608.0},
                        {OutputSampleFormat::kInt16, SF_FORMAT_PCM_16, 1.0 / 32768.0}};
  std::array<std::vector<double>, 8> bands;
  for (int b = 0; b < 8; ++b) {
    for (int i = 0; i < 300; ++i) {
      // Frequency, phase, sign and level vary with b, so a swapped or misnamed band fails the
      // comparison. The peak of 0.9 keeps the integer formats away from clipping.
      bands[b].push_back(0.9 * std::sin(0.01 * (b + 1) * i + b) * (b % 2 == 0 ? 1.0 : -0.5));
    }
  }
  for (const Case& c : cases) {
    ScratchDirectory dir;
    const std::string out = dir.File("bands/sub");  // created when missing
    std::string error;
    ASSERT_TRUE(WriteBandFiles(out, 44100, bands, c.format, &error)) << error;
    for (int b = 0; b < 8; ++b) {
      // Bands 0 to 3 are left and 4 to 7 right, with numbers restarting at 1: b = 5 is
      // right-band2.wav.
      const std::string path = out + "/" + (b < 4 ? "left" : "right") + "-band" +
                               std::to_string(b % 4 + 1) + ".wav";
      SF_INFO info = {};
      SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
      ASSERT_NE(file, nullptr) << path;
      EXPECT_EQ(info.format, SF_FORMAT_WAV | c.subtype) << path;
      EXPECT_EQ(info.channels, 1);
      EXPECT_EQ(info.samplerate, 44100);
      ASSERT_EQ(info.frames, 300);
      std::vector<double> back(300);
      sf_read_double(file, back.data(), 300);
      sf_close(file);
      for (int i = 0; i < 300; ++i) {
        ASSERT_NEAR(back[i], bands[b][i], c.tolerance) << path << " sample " << i;
      }
    }
  }
}

TEST(AudioFiles, IntegerFilesClipAtFullScale) {
  ScratchDirectory dir;
  const std::vector<double> loud = {1.5, -1.5, 0.25};
  std::string error;
  ASSERT_TRUE(WriteMonoFile(dir.File("loud.wav"), 8000, loud, OutputSampleFormat::kInt16, &error));
  int rate, channels;
  const std::vector<double> back = testing::ReadSound(dir.File("loud.wav"), &rate, &channels);
  ASSERT_EQ(back.size(), 3u);
  // 1.5 is held at the top code 32767, which reads back as 32767/32768, while -1.5 reaches -32768,
  // exactly -1.0. Wrapping would turn 1.5 * 32768 = 49152 into -16384, read as -0.5.
  EXPECT_NEAR(back[0], 32767.0 / 32768.0, 1e-12);
  EXPECT_EQ(back[1], -1.0);
  EXPECT_EQ(back[2], 0.25);
}

TEST(AudioFiles, IntegerFilesRoundToNearestAndWriteNanAsSilence) {
  ScratchDirectory dir;
  const double step = 1.0 / 32768.0;
  // In steps these are 0.4, 0.6, -1.6 and 2.5. Truncation would give 0 and -1 for the second and
  // third instead of 1 and -2, and the tie at 2.5 goes to the even 2, not 3.
  const std::vector<double> samples = {0.4 * step, 0.6 * step, -1.6 * step, 2.5 * step,
                                       std::nan(""), -0.25};
  std::string error;
  ASSERT_TRUE(WriteMonoFile(dir.File("round.wav"), 8000, samples, OutputSampleFormat::kInt16, &error));
  int rate, channels;
  const std::vector<double> back = testing::ReadSound(dir.File("round.wav"), &rate, &channels);
  const std::vector<double> expected = {0.0, step, -2 * step, 2 * step, 0.0, -0.25};
  // Exact equality works because every expected value is a whole multiple of 1/32768, which a
  // double holds without rounding.
  EXPECT_EQ(back, expected);
}

TEST(AudioFiles, ReadersMapChannelsToLeftAndRight) {
  ScratchDirectory dir;
  testing::WriteWav(dir.File("mono.wav"), 22050, 1, {0.5, -0.25});
  testing::WriteWav(dir.File("stereo.wav"), 48000, 2, {0.1, 0.2, 0.3, 0.4});
  testing::WriteWav(dir.File("three.wav"), 48000, 3, {0.1, 0.2, 0.9, 0.3, 0.4, 0.9});
  struct Case {
    std::string file;
    ChannelPick pick;
    int rate;
    std::vector<double> left, right;
  };
  // An empty pick takes the default mapping. Otherwise the two numbers are the zero-based channels
  // for left and right: {true, 1, 0} swaps a stereo file, and {true, 2, 2} feeds the third channel
  // to both sides.
  const Case cases[] = {{"mono.wav", {}, 22050, {0.5, -0.25}, {0.5, -0.25}},
                        {"stereo.wav", {}, 48000, {0.1, 0.3}, {0.2, 0.4}},
                        {"stereo.wav", {true, 1, 0}, 48000, {0.2, 0.4}, {0.1, 0.3}},
                        {"three.wav", {true, 0, 1}, 48000, {0.1, 0.3}, {0.2, 0.4}},
                        {"three.wav", {true, 2, 2}, 48000, {0.9, 0.9}, {0.9, 0.9}}};
  for (const Case& c : cases) {
    StereoSignal signal;
    std::string error;
    ASSERT_TRUE(ReadStereoFile(dir.File(c.file), &signal, &error, c.pick)) << error;
    EXPECT_EQ(signal.sampleRate, c.rate) << c.file;
    // The comparison is exact, so the written files must keep full doubles; 0.1 would not survive
    // 16-bit or 32-bit float storage.
    EXPECT_EQ(signal.left, c.left) << c.file;
    EXPECT_EQ(signal.right, c.right) << c.file;
  }
}

TEST(AudioFiles, FailuresNameTheFile) {
  ScratchDirectory dir;
  std::ofstream(dir.File("garbage.wav")) << "this is not a sound file";
  StereoSignal signal;
  std::string error;
  EXPECT_FALSE(ReadStereoFile(dir.File("garbage.wav"), &signal, &error));
  // Searching backwards from position 0 can match only at the start, so the message must begin
  // with the path.
  EXPECT_EQ(error.rfind(dir.File("garbage.wav") + ": cannot be read", 0), 0u) << error;
  EXPECT_FALSE(ReadStereoFile(dir.File("absent.wav"), &signal, &error));
  // The error string is reused, but the previous message names garbage.wav, so a stale one would
  // fail here.
  EXPECT_NE(error.find("absent.wav"), std::string::npos);

  std::array<std::vector<double>, 8> bands;
  const std::string blocked = dir.File("garbage.wav") + "/out";  // below a plain file
  EXPECT_FALSE(WriteBandFiles(blocked, 48000, bands, OutputSampleFormat::kFloat64, &error));
  EXPECT_NE(error.find(blocked), std::string::npos) << error;
  // Here the output path itself is the plain file, whereas above it was only a parent of the path.
  EXPECT_FALSE(WriteBandFiles(dir.File("garbage.wav"), 48000, bands,
                              OutputSampleFormat::kFloat64, &error));
  EXPECT_NE(error.find("not a directory"), std::string::npos) << error;
}

}  // namespace
}  // namespace trivo
