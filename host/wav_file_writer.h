// A WAV file written as the frames come, with the header that sox,
// libsndfile and every other reader take without a warning: PCM (tag 1) with
// a 16-byte fmt chunk for integers, IEEE float (tag 3) with the 18-byte fmt
// chunk (cbSize 0) and the fact chunk that non-PCM data needs. libsndfile's
// own float WAV header omits cbSize, which sox warns about.
//
//   "RIFF" size "WAVE" | "fmt " 16 or 18: tag, channels, rate, bytes/s,
//   block align, bits [, cbSize 0] | ["fact" 4: frames] | "data" size, frames
//   [, one pad byte when the data's size is odd]
//
// Integer samples are the normalised value times 2^(bits-1), rounded to
// nearest and clipped to the integer range (8-bit is unsigned, offset 128);
// a NaN is written as 0.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "host/sample_file_format.h"

namespace trivo {

class WavFileWriter {
 public:
  WavFileWriter() = default;
  // Closes an open file without completing its header.
  ~WavFileWriter();
  WavFileWriter(const WavFileWriter&) = delete;
  WavFileWriter& operator=(const WavFileWriter&) = delete;

  // Creates the file (replacing one of that name). False with the system's
  // reason in *error.
  bool Open(const std::string& path, int channels, std::int32_t sampleRate,
            OutputSampleFormat format, std::string* error);
  // Appends interleaved normalised frames; or frames at another scale, with
  // the factor that makes them normalised (exact when a power of two).
  bool Write(const double* interleaved, std::size_t frames, std::string* error);
  bool Write(const double* interleaved, std::size_t frames, double factor, std::string* error);
  // Appends interleaved frames of a 32-bit float file as they are stored (the
  // cast of the normalised samples); fails on a file of any other format.
  bool WriteFloats(const float* interleaved, std::size_t frames, std::string* error);
  // Writes the sizes into the header and closes the file.
  bool Close(std::string* error);

 private:
  bool Fail(const std::string& what, std::string* error);
  bool WriteHeader();
  // Appends the bytes of frames frames; fails past the 4 GiB a WAV file holds.
  bool Append(const unsigned char* bytes, std::size_t frames, std::string* error);

  std::FILE* file_ = nullptr;
  std::string path_;
  int channels_ = 1;
  std::int32_t sampleRate_ = 0;
  OutputSampleFormat format_ = OutputSampleFormat::kFloat32;
  std::uint64_t frames_ = 0;
  std::vector<unsigned char> bytes_;  // one batch of converted samples
};

// Bytes of one sample of the format in a file.
int SampleFileBytes(OutputSampleFormat format);

}  // namespace trivo
