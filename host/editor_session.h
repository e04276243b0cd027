// Working the effect's editor from the host: its window (slot 13), the
// messages of the user-interface thread, and clicks on its buttons with input
// injected at their screen positions, as a user's pointer would make them.
//
// [ui] Everything here runs on the thread that owns the windows.
#pragma once

#include <string>

#include "host/host_session.h"
#include "platform/user_api.h"

namespace trivo {

// The editor's client positions of its title-bar buttons (top-left corners).
constexpr kvwin::POINT kEditorLoadButton = {446, 0};
constexpr kvwin::POINT kEditorSaveButton = {474, 0};

// The editor window the instance gives (slot 13); null when it has none or
// gives something that is not a window.
kvwin::HWND EditorWindowOf(HostSession& session);

// Dispatches pending messages, paints and due timers until none is left (or
// a bound of rounds is reached, so that a window that keeps posting cannot
// hold the host); returns how many were dispatched.
int PumpMessages();

// Clicks the editor button whose top-left corner is at `corner` (client
// coordinates) in its middle: pointer move, left button down and up, each
// followed by the messages they cause. The editor is shown for the click and
// hidden again when it was hidden. Then the button's operation must have run
// its modal frame: one pair of modal notices (opcode 128 with 0, then 1).
// False with the reason in *error when there is no button there or the frame
// did not happen.
bool ClickEditorButton(HostSession& session, kvwin::HWND editor, kvwin::POINT corner,
                       std::string* error);

}  // namespace trivo
