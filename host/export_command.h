// `orvane export [options] -o FILE`: the running design of every band as
// normalised second-order sections in a plain text file (README, "Exported
// sections"). The design comes from the setup file the editor's save writes,
// which carries each band's section taps as the band runs them; each
// fourth-order section is factored into second-order ones.
#pragma once

#include "host/command_line.h"

namespace trivo {

// The command: exit status 0, 1 or 2.
int RunExport(const CommandLineOptions& options);

}  // namespace trivo
