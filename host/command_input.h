// The input of render, screenshot and editor: IN read with libsndfile, or the
// test signal at --rate.
#pragma once

#include <string>

#include "host/command_line.h"
#include "host/stereo_signal.h"

namespace trivo {

// False with one line naming the file and the reason. A --rate that a file
// overrides is reported on stderr and ignored.
bool ReadCommandInput(const CommandLineOptions& options, StereoSignal* input, std::string* error);

}  // namespace trivo
