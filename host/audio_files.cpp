/*
 * Moves whole signals between memory and sound files by driving the block-wise reader and the
 * writers to their end. Reading appends block after block to two growing vectors; writing hands
 * over complete vectors and then closes or commits. The first step that fails ends the call and
 * leaves its reason in *error.
 */
#include "host/audio_files.h"

#include "host/wav_file_writer.h"

#include <algorithm>


namespace trivo {
namespace {

// Frames read per call: the whole file is never asked for at once.
constexpr std::size_t kReadFrames = 8192;

}  // namespace

bool ReadStereoFile(const std::string& path, StereoSignal* signal, std::string* error,
                    const ChannelPick& pick) {
  SoundFileReader reader;
  if (!reader.Open(path, pick, error)) return false;
  signal->sampleRate = reader.sampleRate();
  signal->left.clear();
  signal->right.clear();
  std::vector<double> left(kReadFrames), right(kReadFrames);
  for (;;) {
    const std::size_t got = reader.Read(kReadFrames, left.data(), right.data());
    if (got == 0) break;
    signal->left.insert(signal->left.end(), left.begin(), left.begin() + static_cast<std::ptrdiff_t>(got));
    signal->right.insert(signal->right.end(), right.begin(), right.begin() + static_cast<std::ptrdiff_t>(got));
  }
  // The verdict comes only here, so on false the signal may already hold the frames read so far.
  return reader.Finish(error);
}

bool WriteMonoFile(const std::string& path, std::int32_t sampleRate,
                   const std::vector<double>& samples, OutputSampleFormat format,
                   std::string* error) {
  WavFileWriter writer;
  return writer.Open(path, 1, sampleRate, format, error) &&
         writer.Write(samples.data(), samples.size(), error) && writer.Close(error);
}

bool WriteBandFiles(const std::string& directory, std::int32_t sampleRate,
                    const std::array<std::vector<double>, 8>& bands, OutputSampleFormat format,
                    std::string* error) {
  BandFileWriter writer;
  if (!writer.OpenDirectory(directory, sampleRate, format, error)) return false;
  std::array<const double*, kBandOutputs> data;
  // Write takes one count for all eight outputs, so the shortest band sets it: with lengths 1000
  // and 990, 990 frames of each are written and no vector is read past its end.
  std::size_t length = bands[0].size();
  for (int o = 0; o < kBandOutputs; ++o) {
    data[o] = bands[o].data();
    length = std::min(length, bands[o].size());
  }
  return writer.Write(data, length, error) && writer.Commit(error);
}

}  // namespace trivo
