// The layer's own modal file dialog: a captioned window with a path field,
// OK and Cancel, owned by (and disabling) the caller's window while it runs.
#pragma once

#include <optional>
#include <string>

#include "platform/win_types.h"

namespace platform {

// Runs its own message loop until OK (or Enter), Cancel, Escape or a close.
// Returns the path typed, or nothing when cancelled.
std::optional<std::string> RunFileDialogWindow(HWND owner, const std::string& title, const std::string& filterText,
                                               const std::string& initialPath);

}  // namespace platform
