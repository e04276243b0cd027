// `orvane live`: the crossover between JACK ports, with its editor on X11
// (or headless with --no-editor until SIGINT or SIGTERM). The effect runs at
// the server's rate and buffer size; --state, --setup and --set are applied
// before audio starts, --connect-in and --connect-out connect at start, and
// --save-state and --save-setup are written at exit with what the user did.
// At exit one line on stdout gives the cycles, xruns, silent cycles, the
// worst callback time against its budget and the allocations the callback
// made.
#pragma once

#include "host/command_line.h"

namespace trivo {

// The command: exit status 0 when stopped by the user, 1 for a failure (no
// server, a missing port, the server gone) with one line naming it, 2 for a
// usage error in --set.
int RunLive(const CommandLineOptions& options);

}  // namespace trivo
