// `orvane editor [IN]`: the effect's editor in a real window on the X11
// backend, while a processing thread runs IN or the test signal in a loop in
// real time, so that the analyser is live (its spectrum toggle is clicked on
// when it is off). The file dialogs of the editor's
// load and save buttons are the layer's own dialog window. Ends when the
// editor is closed (closing only hides it) or on SIGINT; then --save-state
// and --save-setup are written with what the user did.
#pragma once

#include "host/command_line.h"

namespace trivo {

// The command: exit status 0, 1 or 2; 1 with one line when there is no
// display.
int RunEditor(const CommandLineOptions& options);

}  // namespace trivo
