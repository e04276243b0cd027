// Notifications the widgets send to their parent window. All are posted,
// except the image slider's, which are sent.
#pragma once

#include "platform/win_types.h"

namespace trivo {

constexpr platform::UINT MSG_CLICKED = 0x8040;
constexpr platform::UINT MSG_SLIDER_MOVED = 0x8042;
constexpr platform::UINT MSG_LIST_CHOSEN = 0x8044;
constexpr platform::UINT MSG_SHIFT_DOWN = 0x8045;
// Shift released and an edit committed share one value; the sender tells them apart.
constexpr platform::UINT MSG_SHIFT_UP = 0x8046;
constexpr platform::UINT MSG_EDIT_COMMIT = 0x8046;
constexpr platform::UINT MSG_SLIDER_GRAB = 0x8047;
constexpr platform::UINT MSG_DBLCLICKED = 0x8048;
constexpr platform::UINT MSG_POINTER_ENTER = 0x8049;
constexpr platform::UINT MSG_POINTER_EXIT = 0x804A;
constexpr platform::UINT MSG_POINTER_OVER = 0x804B;
constexpr platform::UINT MSG_KNOB_CHANGED = 0x804E;
constexpr platform::UINT MSG_LIST_CLOSED = 0x8064;

}  // namespace trivo
