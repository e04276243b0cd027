// --setup FILE.dat and --save-setup FILE.dat: the setup file goes through the
// effect's editor as a user would take it: the layer's file dialog is given
// the answer FILE and the editor's load or save button in its title bar is
// clicked; the editor then runs its own load or save in its modal dialog
// frame. The host checks the file before (the editor refuses a bad file
// without a word) and, for a save, after.
#pragma once

#include <string>

#include "host/host_session.h"

namespace trivo {

// [ui] Loads path through the editor's load button. False with one line
// naming the file and the reason in *error; then nothing has changed.
bool LoadSetupThroughEditor(HostSession& session, const std::string& path, std::string* error);
// [ui] Saves through the editor's save button; the editor adds ".dat" to a
// name without an extension. False with one line naming the file and the
// reason.
bool SaveSetupThroughEditor(HostSession& session, const std::string& path, std::string* error);

}  // namespace trivo
