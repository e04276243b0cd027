/*
 * Passes frames from a reading thread to the caller of Read through a ring of chunks. Both sides
 * walk the ring in the same order, which keeps the frames in order. The full flag, changed under
 * the mutex, says whose turn a chunk is: the reading thread's while clear, Read's while set. The
 * thread is joined before Finish touches the source.
 */
#include "host/read_ahead_source.h"

#include <algorithm>

namespace trivo {
namespace {

// Frames a chunk holds, and the chunks read ahead at most.
constexpr std::size_t kChunkFrames = 16384;
constexpr std::size_t kChunkCount = 3;

}  // namespace

ReadAheadSource::ReadAheadSource(std::unique_ptr<SignalSource> source)
    : source_(std::move(source)), chunks_(kChunkCount) {}

ReadAheadSource::~ReadAheadSource() { StopReading(); }

void ReadAheadSource::StopReading() {
  // True when Read was never called or the thread is already joined, so the destructor may follow
  // Finish.
  if (!reader_.joinable()) return;
  {
    // Set under the mutex so that a waiter cannot miss it between testing its condition and going
    // to sleep.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  reader_.join();
}

void ReadAheadSource::ReadingThread() {
  for (std::size_t next = 0;; next = (next + 1) % kChunkCount) {
    Chunk& chunk = chunks_[next];
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [&] { return !chunk.full || stopping_; });
      if (stopping_) return;
    }
    // The chunk is this thread's until it is marked full.
    chunk.left.resize(kChunkFrames);
    chunk.right.resize(kChunkFrames);
    std::size_t got = 0;
    while (got < kChunkFrames) {
      const std::size_t n = source_->Read(kChunkFrames - got, chunk.left.data() + got, chunk.right.data() + got);
      if (n == 0) break;
      got += n;
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      chunk.frames = got;
      chunk.full = true;
      // A short chunk marks the end. A source of exactly 32768 frames therefore ends with a third
      // chunk of 0 frames.
      if (got < kChunkFrames) ended_ = true;
    }
    changed_.notify_all();
    if (got < kChunkFrames) return;
  }
}

std::size_t ReadAheadSource::Read(std::size_t count, double* left, double* right) {
  // ended_ is read without the lock, which holds because it is looked at only when no thread is
  // running.
  if (!reader_.joinable() && !ended_) reader_ = std::thread(&ReadAheadSource::ReadingThread, this);
  std::size_t done = 0;
  while (done < count) {
    Chunk& chunk = chunks_[taking_];
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [&] { return chunk.full || stopping_; });
      if (!chunk.full) break;
    }
    const std::size_t n = std::min(count - done, chunk.frames - position_);
    std::copy(chunk.left.begin() + static_cast<std::ptrdiff_t>(position_),
              chunk.left.begin() + static_cast<std::ptrdiff_t>(position_ + n), left + done);
    std::copy(chunk.right.begin() + static_cast<std::ptrdiff_t>(position_),
              chunk.right.begin() + static_cast<std::ptrdiff_t>(position_ + n), right + done);
    done += n;
    position_ += n;
    if (position_ < chunk.frames) continue;
    // The chunk is spent: the last one read ends the source, any other goes
    // back to the reading thread.
    const bool last = chunk.frames < kChunkFrames;
    // The last chunk stays full with position_ at its end, so later calls come back here and
    // return 0.
    if (last) break;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      chunk.full = false;
    }
    changed_.notify_all();
    taking_ = (taking_ + 1) % kChunkCount;
    position_ = 0;
  }
  return done;
}

bool ReadAheadSource::Finish(std::string* error) {
  StopReading();
  return source_->Finish(error);
}

}  // namespace trivo
