/*
 * Writes eight outputs to sound files in batches. The caller's thread fills one batch while up to
 * four writer threads write the other, and Flush swaps the two once the writers are idle. mutex_
 * guards batch_, busy_ and stopping_; handOver_ signals a new batch, the end of one, and stopping.
 * Samples are copied in by Write or made directly in the batch through Place or PlaceFloats. They
 * go to temporary files, which Commit moves to their final names after all are closed; Discard
 * removes what was not committed.
 */
#include "host/band_file_writer.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "host/file_replacement.h"
#include "host/pin_conversion.h"

namespace trivo {
namespace {

namespace fs = std::filesystem;

// Frames gathered per output before they are written.
constexpr std::size_t kBatchFrames = 32768;
// Threads the files are written on, at most.
constexpr std::size_t kWritingThreads = 4;

// Stays in the target's directory, so the later move does not cross file systems:
// out/left-band1.wav is written as out/.left-band1.wav.partial.
std::string TemporaryName(const std::string& path) {
  const fs::path p(path);
  return (p.parent_path() / ("." + p.filename().string() + ".partial")).string();
}

// Removes the files that earlier band files of these names were swapped
// into, each on a thread of its own: freeing a file's cached pages is most
// of the work, and those run side by side.
void RemoveFiles(const std::vector<std::string>& paths) {
  std::vector<std::thread> removers;
  // The threads hold references into paths, which is why all are joined before returning.
  for (const std::string& path : paths) removers.emplace_back([&path] { ::unlink(path.c_str()); });
  for (std::thread& remover : removers) remover.join();
}

}  // namespace

std::string BandFileName(int outputPin) {
  // Pins 0..3 are left and 4..7 right, so pin 5 gives right-band2.wav.
  const char* channel = outputPin < 4 ? "left" : "right";
  return std::string(channel) + "-band" + std::to_string(outputPin % 4 + 1) + ".wav";
}

BandFileWriter::~BandFileWriter() {
  if (!committed_) Discard();
  StopWriting();
}

void BandFileWriter::StartWriting(OutputSampleFormat format) {
  // Default-initialised samples: no page is touched here.
  floats_ = !multichannel_ && format == OutputSampleFormat::kFloat32;
  // With one file per output, output o owns the 32768 samples from o * kBatchFrames on; a
  // multichannel batch interleaves eight samples per frame instead.
  if (floats_) {
    pendingFloats_.reset(new float[kBatchFrames * kBandOutputs]);
    writingFloats_.reset(new float[kBatchFrames * kBandOutputs]);
  } else {
    pending_.reset(new double[kBatchFrames * kBandOutputs]);
    writing_.reset(new double[kBatchFrames * kBandOutputs]);
  }
  fileErrors_.assign(files_.size(), std::string());
  const std::size_t threads = std::min(kWritingThreads, files_.size());
  busy_ = threads;  // until each has faulted its share in
  for (std::size_t w = 0; w < threads; ++w) {
    // Thread w serves files w, w + threads and so on: with eight files and four threads, thread 1
    // writes files 1 and 5. A single multichannel file gets one thread.
    writers_.emplace_back(&BandFileWriter::WritingThread, this, w, threads);
  }
}

void BandFileWriter::StopWriting() {
  if (writers_.empty()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex, so a writer between testing its condition and going to sleep cannot
    // miss it.
    stopping_ = true;
  }
  handOver_.notify_all();
  for (std::thread& writer : writers_) writer.join();
  // An empty list makes a second call return at once.
  writers_.clear();
}

void BandFileWriter::WritingThread(std::size_t first, std::size_t step) {
  // A store on every page of this thread's share of both batches: the page
  // faults of the batches are spread over the threads and run beside the
  // effect's loading instead of before it.
  const std::size_t size = kBatchFrames * kBandOutputs * (floats_ ? sizeof(float) : sizeof(double));
  constexpr std::size_t kPage = 4096;
  for (void* batch : {floats_ ? static_cast<void*>(pendingFloats_.get()) : pending_.get(),
                      floats_ ? static_cast<void*>(writingFloats_.get()) : writing_.get()}) {
    auto* bytes = static_cast<unsigned char*>(batch);
    // These stores overwrite samples, so nothing may be put into a batch until busy_ has reached
    // 0. A float batch is 1048576 bytes; each of four threads touches 64 pages of it.
    for (std::size_t i = first * size / step; i < (first + 1) * size / step; i += kPage) bytes[i] = 0;
  }
  // Each thread counts for itself which batch it wrote last; a different batch_ means new work.
  std::uint64_t written = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  if (--busy_ == 0) handOver_.notify_all();
  for (;;) {
    // A batch handed over is written even when stopping.
    handOver_.wait(lock, [&] { return batch_ != written || stopping_; });
    if (batch_ == written) return;
    written = batch_;
    lock.unlock();
    // Runs without the lock: a thread touches only its own files and their error entries, and
    // Flush does not swap the batches before busy_ is 0.
    for (std::size_t f = first; f < files_.size(); f += step) {
      // A file that failed once gets no further batches, while the others go on.
      if (!fileErrors_[f].empty()) continue;
      std::string error;
      const bool written =
          floats_ ? files_[f].file->WriteFloats(writingFloats_.get() + f * kBatchFrames, writingFrames_, &error)
                  : files_[f].file->Write(multichannel_ ? writing_.get() : writing_.get() + f * kBatchFrames,
                                          writingFrames_, writingFactor_, &error);
      if (!written) {
        fileErrors_[f] = finalPaths_[f] + ": cannot be written: " + error.substr(error.rfind(": ") + 2);
      }
    }
    lock.lock();
    if (--busy_ == 0) handOver_.notify_all();
  }
}

bool BandFileWriter::WaitForBatches(std::string* error) {
  // Only the first use has to wait, for the writers' zero stores. Later the pending batch belongs
  // to the caller even while the other one is being written.
  if (batchesReady_) return true;
  batchesReady_ = WaitForWriting(error);
  return batchesReady_;
}

bool BandFileWriter::WaitForWriting(std::string* error) {
  std::unique_lock<std::mutex> lock(mutex_);
  handOver_.wait(lock, [this] { return busy_ == 0; });
  for (const std::string& failure : fileErrors_) {
    // The first failure found is kept, so every later wait reports the same one again.
    if (writeError_.empty() && !failure.empty()) writeError_ = failure;
  }
  if (writeError_.empty()) return true;
  *error = writeError_;
  return false;
}

bool BandFileWriter::CreateDirectories(const std::string& directory, std::string* error) {
  std::error_code code;
  if (fs::is_directory(directory, code)) return true;
  if (fs::exists(directory, code)) {
    *error = directory + ": not a directory";
    return false;
  }
  // Each missing level, outermost first, so that a failure removes them.
  std::vector<fs::path> missing;
  // Climbs until a level exists: for a/b/c with only a present, the list becomes a/b, a/b/c. The
  // root is its own parent, hence the break.
  for (fs::path p = fs::path(directory).lexically_normal(); !p.empty() && !fs::exists(p, code);
       p = p.parent_path()) {
    missing.insert(missing.begin(), p);
    if (p == p.parent_path()) break;
  }
  for (const fs::path& p : missing) {
    // A level that is already a directory is accepted, as when a trailing slash makes the last
    // level appear twice.
    if (!fs::create_directory(p, code) && !fs::is_directory(p)) {
      *error = directory + ": cannot create the directory: " + code.message();
      return false;
    }
    // Recorded level by level, so that Discard can remove the outer ones when an inner one fails.
    createdDirectories_.push_back(p.string());
  }
  return true;
}

bool BandFileWriter::OpenOne(const std::string& path, int channels, std::int32_t sampleRate,
                             OutputSampleFormat format, std::string* error) {
  const std::string temporary = TemporaryName(path);
  auto file = std::make_unique<WavFileWriter>();
  if (!file->Open(temporary, channels, sampleRate, format, error)) {
    *error = path + ": cannot be written: " + error->substr(error->rfind(": ") + 2);
    return false;
  }
  // files_ and finalPaths_ grow together; one index serves both.
  files_.push_back({std::move(file), temporary});
  finalPaths_.push_back(path);
  return true;
}

bool BandFileWriter::OpenDirectory(const std::string& directory, std::int32_t sampleRate,
                                   OutputSampleFormat format, std::string* error) {
  if (!CreateDirectories(directory, error)) return false;
  for (int pin = 0; pin < kBandOutputs; ++pin) {
    if (!OpenOne((fs::path(directory) / BandFileName(pin)).string(), 1, sampleRate, format,
                 error)) {
      Discard();
      return false;
    }
  }
  // Started only when every file is open, since the number of threads and their shares follow from
  // files_.size().
  StartWriting(format);
  return true;
}

bool BandFileWriter::OpenMultichannel(const std::string& path, std::int32_t sampleRate,
                                      OutputSampleFormat format, std::string* error) {
  // Set before StartWriting, which chooses the batch layout by it.
  multichannel_ = true;
  std::error_code code;
  if (fs::is_directory(path, code)) {
    *error = path + ": a directory; --multichannel names the file to write";
    return false;
  }
  // A bare file name has an empty parent and needs no directory.
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty() && !CreateDirectories(parent.string(), error)) return false;
  if (!OpenOne(path, kBandOutputs, sampleRate, format, error)) {
    Discard();
    return false;
  }
  StartWriting(format);
  return true;
}

bool BandFileWriter::Place(std::size_t count, std::array<double*, kBandOutputs>* places) {
  if (multichannel_ || floats_ || writers_.empty() || count > kBatchFrames) return false;
  // A failure stays with the writer: the next Write or Commit reports it.
  std::string failure;
  if (!WaitForBatches(&failure)) return false;
  // A batch is written with one factor, so samples of the other scale must leave first, as must a
  // batch without room: 30000 pending frames and 4096 more exceed 32768, and the place then starts
  // at frame 0.
  if (pendingFrames_ > 0 && (!pendingAtPinScale_ || pendingFrames_ + count > kBatchFrames)) {
    if (!Flush(&failure)) return false;
  }
  // Pending frames are not counted here; that happens when Write is given these same pointers.
  pendingAtPinScale_ = true;
  for (int o = 0; o < kBandOutputs; ++o) {
    (*places)[o] = pending_.get() + static_cast<std::size_t>(o) * kBatchFrames + pendingFrames_;
  }
  return true;
}

bool BandFileWriter::PlaceFloats(std::size_t count, std::array<float*, kBandOutputs>* places) {
  // Withdraws an earlier place, so that a refused call leaves nothing to keep.
  placedFloats_ = 0;
  if (!floats_ || writers_.empty() || count > kBatchFrames) return false;
  // A failure stays with the writer: the next Write or Commit reports it.
  std::string failure;
  if (!WaitForBatches(&failure)) return false;
  if (pendingFrames_ + count > kBatchFrames && !Flush(&failure)) return false;
  for (int o = 0; o < kBandOutputs; ++o) {
    (*places)[o] = pendingFloats_.get() + static_cast<std::size_t>(o) * kBatchFrames + pendingFrames_;
  }
  placedFloats_ = count;
  return true;
}

bool BandFileWriter::KeepPlacedFloats(std::size_t count, std::string* error) {
  if (count > placedFloats_) {
    *error = "more frames kept than were placed";
    return false;
  }
  // A place can be kept once. Keeping 1000 of 1024 placed frames is allowed, and the next place
  // starts right behind them.
  placedFloats_ = 0;
  pendingFrames_ += count;
  return pendingFrames_ < kBatchFrames || Flush(error);
}

bool BandFileWriter::Write(const std::array<const double*, kBandOutputs>& bands,
                           std::size_t count, std::string* error) {
  // Frames made in the place Place gave are kept where they are.
  if (!writers_.empty() && !WaitForBatches(error)) return false;
  // In place means that all eight pointers equal the current fill position; a single other pointer
  // sends the whole call through the copying below.
  bool inPlace = !multichannel_ && pendingAtPinScale_ && pendingFrames_ + count <= kBatchFrames &&
                 pending_ != nullptr;
  for (int o = 0; o < kBandOutputs && inPlace; ++o) {
    inPlace = bands[o] == pending_.get() + static_cast<std::size_t>(o) * kBatchFrames + pendingFrames_;
  }
  if (inPlace) {
    pendingFrames_ += count;
    return pendingFrames_ < kBatchFrames || Flush(error);
  }
  placedFloats_ = 0;
  // Copied samples are not at pin scale and may not share a batch with those that are.
  if (pendingAtPinScale_ && !Flush(error)) return false;
  pendingAtPinScale_ = false;
  std::size_t done = 0;
  while (done < count) {
    // Splits at the batch's end: with 30000 frames pending, 5000 new ones go in as 2768, a flush,
    // then 2232.
    const std::size_t take = std::min(count - done, kBatchFrames - pendingFrames_);
    if (floats_) {
      for (int o = 0; o < kBandOutputs; ++o) {
        float* out = pendingFloats_.get() + o * kBatchFrames + pendingFrames_;
        for (std::size_t i = 0; i < take; ++i) out[i] = static_cast<float>(bands[o][done + i]);
      }
    } else if (multichannel_) {
      double* out = pending_.get() + pendingFrames_ * kBandOutputs;
      for (std::size_t i = 0; i < take; ++i) {
        for (int o = 0; o < kBandOutputs; ++o) out[i * kBandOutputs + o] = bands[o][done + i];
      }
    } else {
      for (int o = 0; o < kBandOutputs; ++o) {
        std::copy(bands[o] + done, bands[o] + done + take,
                  pending_.get() + o * kBatchFrames + pendingFrames_);
      }
    }
    pendingFrames_ += take;
    done += take;
    if (pendingFrames_ == kBatchFrames && !Flush(error)) return false;
  }
  return true;
}

bool BandFileWriter::Flush(std::string* error) {
  if (pendingFrames_ == 0) return true;
  if (!WaitForWriting(error)) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The wait above saw busy_ at 0, so no writer is using either batch during the swap.
    pending_.swap(writing_);
    pendingFloats_.swap(writingFloats_);
    writingFrames_ = pendingFrames_;
    writingFactor_ = pendingAtPinScale_ ? 1.0 / kFloatPinFullScale : 1.0;
    // Raised together with batch_ under one lock, so a following wait cannot end before every
    // thread has finished this batch.
    busy_ = writers_.size();
    ++batch_;
  }
  handOver_.notify_all();
  pendingFrames_ = 0;
  return true;
}

bool BandFileWriter::Commit(std::string* error) {
  // Flush waits only for the batch before; the second wait covers the last one.
  if (!Flush(error) || !WaitForWriting(error)) {
    Discard();
    return false;
  }
  StopWriting();
  for (std::size_t f = 0; f < files_.size(); ++f) {
    // All files are closed before the first move, so a failing close leaves the final names
    // untouched.
    const bool closed = files_[f].file->Close(error);
    files_[f].file.reset();
    if (!closed) {
      *error = finalPaths_[f] + ": cannot be written: " + error->substr(error->rfind(": ") + 2);
      Discard();
      return false;
    }
  }
  std::vector<std::string> displaced;
  for (std::size_t f = 0; f < files_.size(); ++f) {
    std::string old, reason;
    if (!MoveIntoPlace(files_[f].temporary, finalPaths_[f], &old, &reason)) {
      *error = finalPaths_[f] + ": cannot be written: " + reason;
      RemoveFiles(displaced);
      Discard();
      return false;
    }
    // An empty name tells Discard that no temporary file is left to remove.
    files_[f].temporary.clear();
    if (!old.empty()) displaced.push_back(old);
  }
  RemoveFiles(displaced);
  committed_ = true;
  return true;
}

void BandFileWriter::Discard() {
  // The writers must be joined before the file objects they use are destroyed.
  StopWriting();
  for (OpenFile& f : files_) {
    f.file.reset();
    if (!f.temporary.empty()) ::unlink(f.temporary.c_str());
    f.temporary.clear();
  }
  // Innermost first; a directory that holds anything else stays.
  for (auto it = createdDirectories_.rbegin(); it != createdDirectories_.rend(); ++it) {
    ::rmdir(it->c_str());
  }
  // Names and directories are forgotten once handled, so the destructor can call this again after
  // a failed Commit.
  createdDirectories_.clear();
}

}  // namespace trivo
