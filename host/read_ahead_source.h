// A signal source read ahead on a thread of its own: the source's frames are
// read in chunks while the render processes the ones before, so that the
// file's reading and decoding run beside the processing. The frames given
// are the source's own, in order; Finish reports the source's end as the
// source does.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/signal_source.h"

namespace trivo {

class ReadAheadSource : public SignalSource {
 public:
  explicit ReadAheadSource(std::unique_ptr<SignalSource> source);
  ~ReadAheadSource() override;
  ReadAheadSource(const ReadAheadSource&) = delete;
  ReadAheadSource& operator=(const ReadAheadSource&) = delete;

  std::int32_t sampleRate() const override { return source_->sampleRate(); }
  std::int64_t frames() const override { return source_->frames(); }
  // The reading thread starts with the first call.
  std::size_t Read(std::size_t count, double* left, double* right) override;
  bool Finish(std::string* error) override;

 private:
  struct Chunk {
    std::vector<double> left, right;
    std::size_t frames = 0;
    bool full = false;  // read and not yet taken
  };
  void ReadingThread();
  void StopReading();

  std::unique_ptr<SignalSource> source_;
  std::vector<Chunk> chunks_;
  std::size_t taking_ = 0;     // the chunk Read takes from
  std::size_t position_ = 0;   // frames of it already given
  bool ended_ = false;         // the source gave its last frame to a chunk
  bool stopping_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::thread reader_;
};

}  // namespace trivo
