// Frames made in the places the band file writer gives (PlaceFloats and
// KeepPlacedFloats for 32-bit float files; Place, then Write of those places,
// at the float pins' scale, for the others) become the same files as
// normalised frames handed to Write by copy, in any mix of the two, across
// its batches; no place is given for more than a batch, of the kind the
// files do not take, or for one multichannel file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/band_file_writer.h"
#include "host/pin_conversion.h"
#include "support/host_test_support.h"

namespace {

double Sample(int band, std::size_t frame) { return 0.001 * band + 1e-6 * static_cast<double>(frame % 9973); }

std::string Bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Writes `total` frames in pieces of `piece` into files of the format,
// every `placeEvery`-th piece (0: none) made in place: as the files' floats
// for 32-bit float files, at the float pins' scale for the others. The
// files' paths in pin order.
std::vector<std::string> WriteBands(const std::string& directory, trivo::OutputSampleFormat format,
                                    std::size_t total, std::size_t piece, int placeEvery) {
  trivo::BandFileWriter writer;
  std::string error;
  EXPECT_TRUE(writer.OpenDirectory(directory, 48000, format, &error)) << error;
  const bool floats = format == trivo::OutputSampleFormat::kFloat32;
  std::vector<std::vector<double>> copies(trivo::kBandOutputs, std::vector<double>(piece));
  int k = 0;
  for (std::size_t done = 0; done < total; done += piece, ++k) {
    const std::size_t n = std::min(piece, total - done);
    if (placeEvery > 0 && k % placeEvery == 0) {
      if (floats) {
        std::array<float*, trivo::kBandOutputs> places;
        if (!writer.PlaceFloats(n, &places)) {
          ADD_FAILURE() << "no place for " << n << " frames at " << done;
          return {};
        }
        for (int o = 0; o < trivo::kBandOutputs; ++o) {
          for (std::size_t i = 0; i < n; ++i) places[o][i] = static_cast<float>(Sample(o, done + i));
        }
        EXPECT_TRUE(writer.KeepPlacedFloats(n, &error)) << error;
      } else {
        std::array<double*, trivo::kBandOutputs> places;
        if (!writer.Place(n, &places)) {
          ADD_FAILURE() << "no place for " << n << " frames at " << done;
          return {};
        }
        std::array<const double*, trivo::kBandOutputs> bands;
        for (int o = 0; o < trivo::kBandOutputs; ++o) {
          for (std::size_t i = 0; i < n; ++i) places[o][i] = Sample(o, done + i) * trivo::kFloatPinFullScale;
          bands[o] = places[o];
        }
        EXPECT_TRUE(writer.Write(bands, n, &error)) << error;
      }
      continue;
    }
    std::array<const double*, trivo::kBandOutputs> bands;
    for (int o = 0; o < trivo::kBandOutputs; ++o) {
      double* target = copies[static_cast<std::size_t>(o)].data();
      for (std::size_t i = 0; i < n; ++i) target[i] = Sample(o, done + i);
      bands[o] = target;
    }
    EXPECT_TRUE(writer.Write(bands, n, &error)) << error;
  }
  EXPECT_TRUE(writer.Commit(&error)) << error;
  return writer.paths();
}

TEST(BandFilePlaces, FramesMadeInPlaceGiveTheFilesOfCopiedOnes) {
  trivo::testing::ScratchDirectory scratch;
  const std::size_t total = 3 * 32768 + 777;  // three whole batches and a part
  for (trivo::OutputSampleFormat format : {trivo::OutputSampleFormat::kFloat32, trivo::OutputSampleFormat::kInt24}) {
    const std::string kind = format == trivo::OutputSampleFormat::kFloat32 ? "f32" : "s24";
    const std::vector<std::string> copied = WriteBands(scratch.File("copied" + kind), format, total, 512, 0);
    for (const auto& [piece, every] : std::vector<std::pair<std::size_t, int>>{{512, 1}, {512, 3}, {1000, 1}, {32768, 2}}) {
      SCOPED_TRACE(kind + " " + std::to_string(piece) + " every " + std::to_string(every));
      const std::string name = "placed" + kind + std::to_string(piece) + "_" + std::to_string(every);
      const std::vector<std::string> placed = WriteBands(scratch.File(name), format, total, piece, every);
      ASSERT_EQ(placed.size(), copied.size());
      for (std::size_t f = 0; f < copied.size(); ++f) EXPECT_EQ(Bytes(placed[f]), Bytes(copied[f])) << f;
    }
  }
}

TEST(BandFilePlaces, NoPlaceBeyondTheBatchOfAnotherKindOrForOneMultichannelFile) {
  trivo::testing::ScratchDirectory scratch;
  std::string error;
  std::array<double*, trivo::kBandOutputs> places;
  std::array<float*, trivo::kBandOutputs> floats;
  trivo::BandFileWriter bands;
  ASSERT_TRUE(bands.OpenDirectory(scratch.File("bands"), 48000, trivo::OutputSampleFormat::kInt16, &error));
  EXPECT_TRUE(bands.Place(32768, &places));
  EXPECT_FALSE(bands.Place(32769, &places));
  EXPECT_FALSE(bands.PlaceFloats(16, &floats));
  trivo::BandFileWriter floatBands;
  ASSERT_TRUE(floatBands.OpenDirectory(scratch.File("floats"), 48000, trivo::OutputSampleFormat::kFloat32, &error));
  EXPECT_TRUE(floatBands.PlaceFloats(32768, &floats));
  EXPECT_FALSE(floatBands.PlaceFloats(32769, &floats));
  EXPECT_FALSE(floatBands.Place(16, &places));
  // No more frames are kept than were placed.
  ASSERT_TRUE(floatBands.PlaceFloats(16, &floats));
  EXPECT_FALSE(floatBands.KeepPlacedFloats(17, &error));
  trivo::BandFileWriter one;
  ASSERT_TRUE(one.OpenMultichannel(scratch.File("all.wav"), 48000, trivo::OutputSampleFormat::kFloat32, &error));
  EXPECT_FALSE(one.Place(16, &places));
  EXPECT_FALSE(one.PlaceFloats(16, &floats));
}

}  // namespace
