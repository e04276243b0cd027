// The start the editor commands (screenshot, editor) share: the command's
// input read, the effect loaded with --state, --setup and --set applied, and
// the instance's editor window found. The commands write --save-state and
// --save-setup themselves (SaveSessionOutputs), when their work is done.
//
// [ui] Runs on the thread that owns the windows, after a backend was chosen.
#pragma once

#include "host/command_line.h"
#include "host/program_session.h"
#include "host/stereo_signal.h"
#include "platform/windows/user_api.h"

namespace trivo {

struct EditorProgram {
  StereoSignal input;
  ProgramSession program;
  platform::HWND editor = nullptr;
};

// Prepares *out. On failure prints one line naming the file and the reason
// and returns the exit status (2 for a usage error in --set, else 1); 0 when
// the editor is ready.
int PrepareEditorProgram(const CommandLineOptions& options, EditorProgram* out);

}  // namespace trivo
