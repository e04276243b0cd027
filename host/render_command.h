// `orvane render [IN..] -o DIR`: each input file (or the test signal)
// through the effect into its eight band files (DIR itself for one input,
// DIR/NAME/ for each of several), or into one eight-channel file with
// --multichannel. Several inputs run in parallel, one effect instance each,
// under one progress bar; each success prints one summary line unless
// --quiet.
#pragma once

#include "host/command_line.h"

namespace trivo {

// The command: exit status 0, 1 or 2.
int RunRender(const CommandLineOptions& options);

}  // namespace trivo
