// The editor's setup operations behind its load and save buttons: a file
// dialog in the host's modal bracket, then the whole file written or read
// and applied.
//
// The frame, the same for both: the dialog request is prepared, the editor's
// parent window disabled, callback opcode 128 sent with (0, 0), the modal
// dialog run, the work done when a file was chosen, and whatever happened
// opcode 128 sent with (1, 0) and the parent enabled again.
//
// Thread: the editor's window thread. Nothing is shown to the user; the
// result says how it ended.
#pragma once

#include <cstdint>

#include "setups/setup_apply.h"
#include "setups/setup_dialogs.h"
#include "setups/setup_ports.h"
#include "setups/setup_result.h"

namespace trivo {

struct SetupDialogFrame {
  SetupDialogs& dialogs;
  HostModalNotice& host;
  std::intptr_t owner;  // the editor window, owner of the dialog
};

// Asks for a file name and writes the setup file there.
SetupResult SaveSetup(const SetupDialogFrame& frame, SetupTargets& targets);
// Asks for a setup file and applies it.
SetupResult LoadSetup(const SetupDialogFrame& frame, SetupTargets& targets);

// The work after the dialog, for a chosen path.
//
// Save: the path must fit 261 characters, ".dat" included when the name has
// no extension (it is appended then); the file is created or truncated and
// the 528,768-byte image written. A file that cannot be opened is left alone.
SetupResult SaveSetupFile(const std::string& chosen, SetupTargets& targets);
// Load: the file is read whole and checked before anything is applied; a
// file that cannot be opened or read, a short file or a wrong magic change
// nothing.
SetupResult LoadSetupFile(const std::string& chosen, SetupTargets& targets);

}  // namespace trivo
