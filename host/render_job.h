// One input of `orvane render` and where its band files go. The input is
// opened and checked and the output prepared before anything is processed,
// so that every refusal comes first and leaves nothing behind; then the
// render runs, on a thread of its own when several inputs go in parallel.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "host/band_file_writer.h"
#include "host/command_line.h"
#include "host/signal_source.h"
#include "host/sound_file_reader.h"
#include "host/stereo_signal.h"

namespace trivo {

class RenderJob {
 public:
  // input: a file, or empty for the test signal. destination: the directory
  // of the eight files, or the eight-channel file with --multichannel.
  // Only a job that saves writes --save-state and --save-setup.
  RenderJob(const CommandLineOptions& options, std::string input, std::string destination,
            bool saves);

  // [main] Opens and checks the input. False with one line in *error.
  bool OpenInput(std::string* error);
  // [main] Creates the destination and the files under temporary names.
  bool OpenOutput(std::string* error);

  std::int64_t frames() const;

  // [worker] Loads the effect, applies the options, renders and gives the
  // files their names. Every call other than Process holds userInterface.
  // Adds the frames done to *framesDone as it goes. Exit status 0, 1 or 2,
  // with the message in *error.
  int Run(std::mutex& userInterface, std::atomic<std::int64_t>* framesDone, std::string* error);

  // After a successful Run: "IN: length, rate, time, real-time factor".
  std::string Summary() const;

 private:
  CommandLineOptions options_;
  std::string input_;
  std::string destination_;
  StereoSignal testSignal_;
  std::unique_ptr<SignalSource> source_;
  OutputSampleFormat format_ = OutputSampleFormat::kFloat32;
  BandFileWriter writer_;
  double seconds_ = 0.0;  // time Run took
};

}  // namespace trivo
