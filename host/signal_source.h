// Where a render's stereo input comes from, a block at a time: a sound file
// or a signal held in memory (the test signal).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/stereo_signal.h"

namespace trivo {

class SignalSource {
 public:
  virtual ~SignalSource() = default;
  virtual std::int32_t sampleRate() const = 0;
  // Frames the source says it holds.
  virtual std::int64_t frames() const = 0;
  // Reads up to count normalised frames; 0 at the end.
  virtual std::size_t Read(std::size_t count, double* left, double* right) = 0;
  // After the last Read: false with the reason when the source ended early
  // or could not be read.
  virtual bool Finish(std::string* error) = 0;
};

// A signal in memory, read from its start.
class MemorySignalSource : public SignalSource {
 public:
  explicit MemorySignalSource(const StereoSignal& signal) : signal_(signal) {}
  std::int32_t sampleRate() const override { return signal_.sampleRate; }
  std::int64_t frames() const override { return static_cast<std::int64_t>(signal_.left.size()); }
  std::size_t Read(std::size_t count, double* left, double* right) override;
  bool Finish(std::string*) override { return true; }

 private:
  const StereoSignal& signal_;
  std::size_t position_ = 0;
};

}  // namespace trivo
