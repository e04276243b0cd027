/*
 * With no input named, the test signal is built at options.rate; otherwise the file reader decides
 * success, and a given rate is mentioned only when it differs from the file's.
 */
#include "host/command_input.h"

#include <cstdio>

#include "host/audio_files.h"
#include "host/test_signal.h"

namespace trivo {

bool ReadCommandInput(const CommandLineOptions& options, StereoSignal* input, std::string* error) {
  if (options.input.empty()) {
    *input = MakeTestSignal(options.rate);
    return true;
  }
  if (!ReadStereoFile(options.input, input, error, options.channels)) return false;
  if (options.rateGiven && options.rate != input->sampleRate) {
    std::fprintf(stderr, "orvane: --rate %d ignored: %s brings its own rate, %d Hz\n",
                 options.rate, options.input.c_str(), input->sampleRate);
  }
  return true;
}

}  // namespace trivo
