// The effect's editor in a real window on the X11 backend, for a user: the
// commands that run audio beside it (editor, live) share how it is shown,
// how its messages run and how it is put away.
//
// [ui] Everything here runs on the thread that owns the windows.
#pragma once

#include <functional>
#include <string>

#include "host/program_session.h"
#include "platform/windows/user_api.h"

namespace trivo {

// The X11 backend for the command, or false with one line why not (no
// DISPLAY, or the display cannot be opened) in *error.
bool SelectInteractiveBackend(const std::string& command, std::string* error);

// Places and shows the editor, switches its spectrum on (the analyser works
// only while it is shown and the effect runs), lets its file dialogs ask the
// user, and starts a timer that wakes the message loop every 100 ms. False
// with the reason.
bool ShowInteractiveEditor(ProgramSession& program, platform::HWND editor, std::string* error);

// Runs the messages while the editor is shown and keepRunning() holds
// (looked at after each message, at least every 100 ms).
void RunInteractiveEditor(platform::HWND editor, const std::function<bool()>& keepRunning);

// Stops the timer and hides the editor if it is still shown.
void HideInteractiveEditor(ProgramSession& program, platform::HWND editor);

}  // namespace trivo
