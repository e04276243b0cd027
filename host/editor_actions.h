// The actions that need the effect's editor: loading and saving setup files
// through its file operations, the interactive editor window and the headless
// screenshot. NOT YET AVAILABLE: the editor's windows and its load/save
// operations come later; until then each of these fails with one line.
#pragma once

#include <string>

#include "host/command_line.h"
#include "host/host_session.h"

namespace trivo {

// Loads FILE.dat through the editor's load operation with a scripted dialog
// answer. Not yet available: returns false with the reason.
bool LoadSetupThroughEditor(HostSession& session, const std::string& path, std::string* error);
// Saves FILE.dat through the editor's save operation. Not yet available.
bool SaveSetupThroughEditor(HostSession& session, const std::string& path, std::string* error);
// `orvane editor` and `orvane screenshot`. Not yet available: exit status 1
// with one line on stderr.
int RunEditorCommand(const CommandLineOptions& options);

}  // namespace trivo
