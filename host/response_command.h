// `orvane response [options] -o FILE.png|FILE.csv`: the effect as set by the
// options, measured with an impulse through Process, as the magnitude,
// phase and group delay of every band and of each channel's acoustic sum.
#pragma once

#include "host/command_line.h"

namespace trivo {

// The command: exit status 0, 1 or 2.
int RunResponse(const CommandLineOptions& options);

}  // namespace trivo
