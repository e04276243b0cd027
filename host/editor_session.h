// Working the effect's editor from the host: its window (slot 13), the
// messages of the user-interface thread, and clicks on its buttons with input
// injected at their screen positions, as a user's pointer would make them.
//
// [ui] Everything here runs on the thread that owns the windows.
#pragma once

#include <optional>
#include <string>

#include "host/host_session.h"
#include "platform/windows/user_api.h"

namespace trivo {

// The editor's client positions of its title-bar buttons (top-left corners).
constexpr platform::POINT kEditorLoadButton = {446, 0};
constexpr platform::POINT kEditorSaveButton = {474, 0};
// The response display's spectrum toggle ("FFT"): the display sits at (11, 22)
// in the editor, the toggle at (476, 36) in the display.
constexpr platform::POINT kEditorSpectrumToggle = {11 + 476, 22 + 36};

// The editor window the instance gives (slot 13); null when it has none or
// gives something that is not a window.
platform::HWND EditorWindowOf(HostSession& session);

// Dispatches pending messages, paints and due timers until none is left (or
// a bound of rounds is reached, so that a window that keeps posting cannot
// hold the host); returns how many were dispatched.
int PumpMessages();

// Clicks the editor's control whose top-left corner is at `corner` (client
// coordinates) in its middle: pointer move, left button down and up, each
// followed by the messages they cause, then the pointer moves off the
// editor. The editor is shown for the click and hidden again when it was
// hidden. False with the reason in *error when no control is there.
bool ClickEditorControl(platform::HWND editor, platform::POINT corner, std::string* error);

// Clicks a button whose operation runs a file dialog in the modal frame: the
// frame must have happened, one pair of modal notices (opcode 128 with 0,
// then 1). False with the reason in *error otherwise.
bool ClickEditorButton(HostSession& session, platform::HWND editor, platform::POINT corner,
                       std::string* error);

// Whether the display's spectrum toggle is on, from the first item of the
// stored state (the toggles come first in it, the spectrum's first); nothing
// when the stored state has no such item.
std::optional<bool> SpectrumShown(HostSession& session);
// Switches the spectrum on with a click on its toggle when it is off, so that
// the analyser works while the effect runs. Nothing to do for an effect
// whose stored state does not carry the toggle. False with the reason when
// the click does not switch it on.
bool ShowSpectrum(HostSession& session, platform::HWND editor, std::string* error);

}  // namespace trivo
