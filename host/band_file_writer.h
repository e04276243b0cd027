// The band files of a render, written as the blocks come: eight mono WAV
// files (DIR/left-band1.wav .. DIR/right-band4.wav) or one eight-channel WAV
// file in pin order. Everything is written under temporary names beside the
// final ones and renamed only by Commit, so that a render that fails or is
// refused leaves no partial file behind (and no directory it created).
// Batches of frames are converted and written on threads of the writer's
// own (the files shared among up to four) while the next batch is gathered,
// so that the conversion and the kernel's file work run beside the
// processing.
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
  // The next frames of the gathered batch, for eight files (a batch without
  // room for count more, or of copied frames, is handed on first).
  bool Place(std::size_t count, std::array<double*, kBandOutputs>* places) override;
  // For eight 32-bit float files: the next frames of the gathered batch as
  // the files hold them (a batch without room for count more is handed on
  // first).
  bool PlaceFloats(std::size_t count, std::array<float*, kBandOutputs>* places) override;
  bool KeepPlacedFloats(std::size_t count, std::string* error) override;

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
  // Waits until the writing threads have written what they were handed;
  // false with the first file's reason when that failed.
  bool WaitForWriting(std::string* error);
  // Faults in its share of both batches' pages, then writes the files first,
  // first + step, ... of every batch handed over.
  void WritingThread(std::size_t first, std::size_t step);
  // Waits until the writing threads have faulted the batches in.
  bool WaitForBatches(std::string* error);
  void StartWriting(OutputSampleFormat format);
  void StopWriting();
  void Discard();

  std::vector<OpenFile> files_;
  std::vector<std::string> finalPaths_;
  std::vector<std::string> createdDirectories_;  // outermost first
  bool multichannel_ = false;
  // Frames gathered per output (or interleaved for one file) before writing.
  // Eight 32-bit float files gather the floats they hold (floats_): the
  // batches are pendingFloats_ and writingFloats_. Other files gather
  // doubles, either all copied normalised ones or all made in place at the
  // pins' scale (a batch is handed on early where the two would meet). Both
  // batches are allocated untouched; the writing threads fault their pages
  // in side by side while the effect loads, and Place and Write wait for that.
  bool floats_ = false;
  std::unique_ptr<float[]> pendingFloats_;
  std::unique_ptr<float[]> writingFloats_;
  std::size_t placedFloats_ = 0;  // frames the last PlaceFloats gave room for
  std::unique_ptr<double[]> pending_;
  std::size_t pendingFrames_ = 0;
  bool pendingAtPinScale_ = false;
  bool committed_ = false;

  // The batch being written and the writing threads' hand-over.
  std::unique_ptr<double[]> writing_;
  bool batchesReady_ = false;  // the writing threads have faulted the batches in
  std::size_t writingFrames_ = 0;
  double writingFactor_ = 1.0;  // makes the batch's samples normalised
  std::mutex mutex_;
  std::condition_variable handOver_;
  std::uint64_t batch_ = 0;  // batches handed over so far
  std::size_t busy_ = 0;     // writing threads not done with the last one
  bool stopping_ = false;
  std::vector<std::string> fileErrors_;  // each file's first failure
  std::string writeError_;              // the first file's failure, once seen
  std::vector<std::thread> writers_;
};

}  // namespace trivo
