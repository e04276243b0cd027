// Reading a sound file through libsndfile a block at a time, as a stereo
// signal: a mono file feeds both channels, a stereo file gives channel 1 left
// and channel 2 right, any other file only through a chosen pair of
// channels. Opening refuses what cannot be read faithfully: a missing or
// unreadable file, a file libsndfile does not know, other channel counts,
// and data that ends before its header says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/sample_file_format.h"
#include "host/signal_source.h"

typedef struct sf_private_tag SNDFILE;

namespace trivo {

// The two channels (0-based) that feed left and right; none picked by
// default.
struct ChannelPick {
  bool given = false;
  int left = 0;
  int right = 1;
};

class SoundFileReader : public SignalSource {
 public:
  SoundFileReader() = default;
  ~SoundFileReader() override;
  SoundFileReader(const SoundFileReader&) = delete;
  SoundFileReader& operator=(const SoundFileReader&) = delete;

  // Opens and checks the file. False with one line naming the path and the
  // reason in *error.
  bool Open(const std::string& path, const ChannelPick& pick, std::string* error);

  std::int32_t sampleRate() const override { return sampleRate_; }
  int channels() const { return channels_; }
  // Frames the file holds, as its header gives them.
  std::int64_t frames() const override { return frames_; }
  // The file's own sample format as a band file format.
  OutputSampleFormat sampleFormat() const { return sampleFormat_; }

  // Reads up to `count` frames into left and right (normalised); returns the
  // frames read, 0 at the end or on a read error (Finish tells which).
  std::size_t Read(std::size_t count, double* left, double* right) override;

  // After the last Read: false with the reason when the data ended before
  // the header's length or could not be decoded.
  bool Finish(std::string* error) override;

 private:
  std::string path_;
  SNDFILE* file_ = nullptr;
  std::int32_t sampleRate_ = 0;
  int channels_ = 0;
  std::int64_t frames_ = 0;
  std::int64_t framesRead_ = 0;
  OutputSampleFormat sampleFormat_ = OutputSampleFormat::kFloat32;
  ChannelPick pick_;
  std::vector<double> interleaved_;
};

}  // namespace trivo
