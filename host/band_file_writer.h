// The band files of a render, written as the blocks come: eight mono WAV
// files (DIR/left-band1.wav .. DIR/right-band4.wav) or one eight-channel WAV
// file in pin order. Everything is written under temporary names beside the
// final ones and renamed only by Commit, so that a render that fails or is
// refused leaves no partial file behind (and no directory it created).
// Batches of frames are converted and written on a thread of the writer's
// own while the next batch is gathered, so that the kernel's file work runs
// beside the processing.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "host/band_sink.h"
#include "host/sample_file_format.h"
#include "host/wav_file_writer.h"

namespace trivo {

// The names of the band files, output pin order: left-band1.wav ..
// left-band4.wav, right-band1.wav .. right-band4.wav.
std::string BandFileName(int outputPin);

class BandFileWriter : public BandSink {
 public:
  BandFileWriter() = default;
  // Without a Commit: closes and removes what was written.
  ~BandFileWriter() override;
  BandFileWriter(const BandFileWriter&) = delete;
  BandFileWriter& operator=(const BandFileWriter&) = delete;

  // Eight mono files in the directory, creating it (and its parents) when
  // missing. False with one line naming the directory or file and the reason.
  bool OpenDirectory(const std::string& directory, std::int32_t sampleRate,
                     OutputSampleFormat format, std::string* error);
  // One eight-channel file at path.
  bool OpenMultichannel(const std::string& path, std::int32_t sampleRate,
                        OutputSampleFormat format, std::string* error);

  bool Write(const std::array<const double*, kBandOutputs>& bands, std::size_t count,
             std::string* error) override;

  // Writes what is buffered, completes the headers and gives the files their
  // names. False with the reason (and nothing left behind) otherwise.
  bool Commit(std::string* error);

  // The final paths, in pin order (one for a multichannel file).
  const std::vector<std::string>& paths() const { return finalPaths_; }

 private:
  struct OpenFile {
    std::unique_ptr<WavFileWriter> file;
    std::string temporary;
  };
  bool CreateDirectories(const std::string& directory, std::string* error);
  bool OpenOne(const std::string& path, int channels, std::int32_t sampleRate,
               OutputSampleFormat format, std::string* error);
  // Hands the gathered batch to the writing thread, after the one before.
  bool Flush(std::string* error);
  // Waits until the writing thread has written what it was handed; false
  // with its reason when that failed.
  bool WaitForWriting(std::string* error);
  void WritingThread();
  void StartWriting();
  void StopWriting();
  void Discard();

  std::vector<OpenFile> files_;
  std::vector<std::string> finalPaths_;
  std::vector<std::string> createdDirectories_;  // outermost first
  bool multichannel_ = false;
  // Frames gathered per output (or interleaved for one file) before writing.
  std::vector<double> pending_;
  std::size_t pendingFrames_ = 0;
  bool committed_ = false;

  // The batch being written and the writing thread's hand-over.
  std::vector<double> writing_;
  std::size_t writingFrames_ = 0;
  std::mutex mutex_;
  std::condition_variable handOver_;
  bool busy_ = false;      // a batch is handed over and not written yet
  bool stopping_ = false;
  std::string writeError_;  // the first failure of the writing thread
  std::thread writer_;
};

}  // namespace trivo
