// `orvane render [IN] -o DIR`: the input file or the test signal through the
// effect into the eight band files.
#pragma once

#include "host/command_line.h"

namespace trivo {

// The command: exit status 0, 1 or 2.
int RunRender(const CommandLineOptions& options);

}  // namespace trivo
