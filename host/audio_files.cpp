#include "host/audio_files.h"

#include <sndfile.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace trivo {
namespace {

int SubtypeOf(OutputSampleFormat format) {
  switch (format) {
    case OutputSampleFormat::kFloat64: return SF_FORMAT_DOUBLE;
    case OutputSampleFormat::kFloat32: return SF_FORMAT_FLOAT;
    case OutputSampleFormat::kInt24: return SF_FORMAT_PCM_24;
    case OutputSampleFormat::kInt16: return SF_FORMAT_PCM_16;
  }
  return SF_FORMAT_DOUBLE;
}

// Frames read per call: the whole file is never asked for at once.
constexpr sf_count_t kReadFrames = 8192;

}  // namespace

const char* OutputFormatName(OutputSampleFormat format) {
  switch (format) {
    case OutputSampleFormat::kFloat64: return "f64";
    case OutputSampleFormat::kFloat32: return "f32";
    case OutputSampleFormat::kInt24: return "s24";
    case OutputSampleFormat::kInt16: return "s16";
  }
  return "f64";
}

bool ParseOutputFormat(const std::string& text, OutputSampleFormat* format) {
  static const OutputSampleFormat all[] = {OutputSampleFormat::kFloat64,
                                           OutputSampleFormat::kFloat32,
                                           OutputSampleFormat::kInt24, OutputSampleFormat::kInt16};
  for (OutputSampleFormat f : all) {
    if (text == OutputFormatName(f)) {
      *format = f;
      return true;
    }
  }
  return false;
}

bool ReadStereoFile(const std::string& path, StereoSignal* signal, std::string* error) {
  SF_INFO info = {};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) {
    *error = path + ": cannot be read: " + sf_strerror(nullptr);
    return false;
  }
  if (info.channels < 1 || info.samplerate <= 0) {
    sf_close(file);
    *error = path + ": cannot be read: no channels or no sample rate";
    return false;
  }
  signal->sampleRate = info.samplerate;
  signal->left.clear();
  signal->right.clear();
  const int channels = info.channels;
  std::vector<double> frames(static_cast<std::size_t>(kReadFrames * channels));
  for (;;) {
    const sf_count_t got = sf_readf_double(file, frames.data(), kReadFrames);
    if (got <= 0) break;
    for (sf_count_t i = 0; i < got; ++i) {
      const double left = frames[static_cast<std::size_t>(i * channels)];
      const double right = channels > 1 ? frames[static_cast<std::size_t>(i * channels + 1)] : left;
      signal->left.push_back(left);
      signal->right.push_back(right);
    }
  }
  const int status = sf_error(file);
  sf_close(file);
  if (status != SF_ERR_NO_ERROR) {
    *error = path + ": cannot be read: " + sf_error_number(status);
    return false;
  }
  return true;
}

bool WriteMonoFile(const std::string& path, std::int32_t sampleRate,
                   const std::vector<double>& samples, OutputSampleFormat format,
                   std::string* error) {
  SF_INFO info = {};
  info.samplerate = sampleRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SubtypeOf(format);
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) {
    *error = path + ": cannot be written: " + sf_strerror(nullptr);
    return false;
  }
  const bool integer = format == OutputSampleFormat::kInt24 || format == OutputSampleFormat::kInt16;
  if (integer) sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  const auto count = static_cast<sf_count_t>(samples.size());
  const sf_count_t written = sf_write_double(file, samples.data(), count);
  const int closeStatus = sf_close(file);
  if (written != count || closeStatus != 0) {
    *error = path + ": cannot be written: short write";
    return false;
  }
  return true;
}

std::string BandFileName(int outputPin) {
  const char* channel = outputPin < 4 ? "left" : "right";
  return std::string(channel) + "-band" + std::to_string(outputPin % 4 + 1) + ".wav";
}

bool WriteBandFiles(const std::string& directory, std::int32_t sampleRate,
                    const std::array<std::vector<double>, 8>& bands, OutputSampleFormat format,
                    std::string* error) {
  namespace fs = std::filesystem;
  std::error_code code;
  if (!fs::is_directory(directory, code)) {
    if (fs::exists(directory, code)) {
      *error = directory + ": not a directory";
      return false;
    }
    if (!fs::create_directories(directory, code)) {
      *error = directory + ": cannot create the directory: " + code.message();
      return false;
    }
  }
  for (int pin = 0; pin < 8; ++pin) {
    const std::string path = (fs::path(directory) / BandFileName(pin)).string();
    if (!WriteMonoFile(path, sampleRate, bands[static_cast<std::size_t>(pin)], format, error)) {
      return false;
    }
  }
  return true;
}

}  // namespace trivo
