// Keys: device state, key messages with their lParam bits, key state as the
// thread has seen it, and the translation of key presses into characters.
#include <cctype>

#include "platform/backends/backend_control.h"
#include "platform/windows/input_state.h"
#include "platform/windows/window_object.h"

namespace platform {
namespace {

int GenericKey(int vk) {
  switch (vk) {
    case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU: case VK_RMENU: return VK_MENU;
    default: return vk;
  }
}

// A modifier reported without a side counts as the left one, so that each press has a per-side
// entry in the key tables.
int SpecificKey(int vk) {
  switch (vk) {
    case VK_SHIFT: return VK_LSHIFT;
    case VK_CONTROL: return VK_LCONTROL;
    case VK_MENU: return VK_LMENU;
    default: return vk;
  }
}

// Returns 0 for keys without a left and right form.
int PairedKey(int generic, bool right) {
  switch (generic) {
    case VK_SHIFT: return right ? VK_RSHIFT : VK_LSHIFT;
    case VK_CONTROL: return right ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU: return right ? VK_RMENU : VK_LMENU;
    default: return 0;
  }
}

struct ScanCode {
  unsigned code;
  bool extended;
};

// Unlisted keys report scan code 0. The extended flag separates keys that share a code, such as
// the two Control keys.
ScanCode ScanCodeOf(int vk) {
  switch (vk) {
    case VK_ESCAPE: return {0x01, false};
    case VK_BACK: return {0x0E, false};
    case VK_TAB: return {0x0F, false};
    case VK_RETURN: return {0x1C, false};
    case VK_LCONTROL: return {0x1D, false};
    case VK_RCONTROL: return {0x1D, true};
    case VK_LSHIFT: return {0x2A, false};
    case VK_RSHIFT: return {0x36, false};
    case VK_LMENU: return {0x38, false};
    case VK_RMENU: return {0x38, true};
    case VK_SPACE: return {0x39, false};
    case VK_HOME: return {0x47, true};
    case VK_UP: return {0x48, true};
    case VK_LEFT: return {0x4B, true};
    case VK_RIGHT: return {0x4D, true};
    case VK_END: return {0x4F, true};
    case VK_DOWN: return {0x50, true};
    case VK_DELETE: return {0x53, true};
    default: return {0, false};
  }
}

// With no focus, keys go to the first top-level window that is visible and enabled; without one
// they are dropped.
HWND KeyTarget() {
  InputState& in = Input();
  if (in.focus && IsWindow(in.focus)) return in.focus;
  for (HWND top : TopLevelWindows())
    if (IsWindowVisible(top) && IsWindowEnabled(top)) return top;
  return nullptr;
}

// Control turns letters into control codes, so Ctrl+C gives 67 - 65 + 1 = 3, and suppresses all
// other characters. The shifted digits follow the US layout: index 2 is '@'.
char CharacterOfKey(int vk, bool shift, bool control) {
  if (vk >= 'A' && vk <= 'Z') {
    if (control) return static_cast<char>(vk - 'A' + 1);
    return static_cast<char>(shift ? vk : std::tolower(vk));
  }
  if (control) return 0;
  if (vk >= '0' && vk <= '9') {
    static const char shifted[] = ")!@#$%^&*(";
    return shift ? shifted[vk - '0'] : static_cast<char>(vk);
  }
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<char>('0' + vk - VK_NUMPAD0);
  switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 27;
    case VK_OEM_PERIOD: return shift ? '>' : '.';
    case VK_OEM_COMMA: return shift ? '<' : ',';
    case VK_OEM_MINUS: return shift ? '_' : '-';
    case VK_OEM_PLUS: return shift ? '+' : '=';
    case VK_OEM_1: return shift ? ':' : ';';
    case VK_OEM_2: return shift ? '?' : '/';
    case VK_DECIMAL: return '.';
    case VK_SUBTRACT: return '-';
    case VK_ADD: return '+';
    case VK_MULTIPLY: return '*';
    case VK_DIVIDE: return '/';
    default: return 0;
  }
}

}  // namespace

// Device state is updated before a target is sought, so a release is recorded even when no window
// can receive it.
void RouteKey(int vk, bool down, char typedChar) {
  if (vk <= 0 || vk > 0xFE) return;
  InputState& in = Input();
  const int specific = SpecificKey(vk);
  const int generic = GenericKey(specific);
  const bool wasDown = in.asyncDown[specific];
  in.asyncDown[specific] = down;
  // The generic key stays down while either side is held: releasing left Shift with right Shift
  // still pressed leaves VK_SHIFT down.
  if (generic != specific)
    in.asyncDown[generic] = in.asyncDown[PairedKey(generic, false)] || in.asyncDown[PairedKey(generic, true)];
  HWND target = KeyTarget();
  if (!target) return;
  const ScanCode scan = ScanCodeOf(specific);
  // Repeat count 1 sits in the low word, the scan code from bit 16, the extended flag in bit 24,
  // the previous state in bit 30 and the release flag in bit 31. The first press of Right gives
  // 0x014D0001, its release 0xC14D0001.
  DWORD bits = 1u | (scan.code << 16) | (scan.extended ? 1u << 24 : 0u);
  if (wasDown) bits |= 1u << 30;
  if (!down) bits |= (1u << 30) | (1u << 31);
  QueuedMessage m;
  m.msg = MSG{target, down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(generic), static_cast<LPARAM>(static_cast<std::int32_t>(bits)),
              GetTickCount(), in.pointer};
  // wParam carries only the generic key, so the side travels separately for NoteInputTaken.
  m.specificVk = specific;
  m.typedChar = down ? typedChar : 0;
  PostInputMessage(target, m);
}

// Queues the character alone: no key state changes and no WM_KEYDOWN precedes it.
void RouteChar(char ch) {
  HWND target = KeyTarget();
  if (!target) return;
  QueuedMessage m;
  m.msg = MSG{target, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(ch)), 1, GetTickCount(), Input().pointer};
  PostInputMessage(target, m);
}

// Runs when input is removed from the queue, so GetKeyState matches the message being handled
// rather than the keys held at this moment.
void NoteInputTaken(const QueuedMessage& message) {
  InputState& in = Input();
  const UINT type = message.msg.message;
  auto set = [&](int vk, bool down) {
    // Only a change from up to down flips the toggle; auto-repeat leaves it alone. Press, repeat,
    // release, press gives on, on, on, off.
    if (down && !in.syncDown[vk]) in.syncToggled[vk] = !in.syncToggled[vk];
    in.syncDown[vk] = down;
  };
  if (type == WM_KEYDOWN || type == WM_KEYUP) {
    const bool down = type == WM_KEYDOWN;
    const int specific = message.specificVk ? message.specificVk : static_cast<int>(message.msg.wParam);
    const int generic = GenericKey(specific);
    set(specific, down);
    if (generic != specific) set(generic, in.syncDown[PairedKey(generic, false)] || in.syncDown[PairedKey(generic, true)]);
    // A release makes the stored key invalid, so its character cannot be reused.
    in.lastKey.valid = down;
    in.lastKey.msg = message.msg;
    in.lastKey.typedChar = message.typedChar;
    return;
  }
  struct {
    UINT down, dbl, up;
    int vk;
  } const buttons[] = {{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP, VK_LBUTTON},
                       {WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_RBUTTONUP, VK_RBUTTON},
                       {WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONUP, VK_MBUTTON}};
  for (const auto& b : buttons) {
    // A double-click message replaces the second press, so it must count as a press too.
    if (type == b.down || type == b.dbl) set(b.vk, true);
    if (type == b.up) set(b.vk, false);
  }
}

SHORT GetKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  const InputState& in = Input();
  // Bit 15 makes the SHORT negative, which is why callers test for a value below 0; bit 0 is the
  // toggle.
  return static_cast<SHORT>((in.syncDown[vk] ? 0x8000 : 0) | (in.syncToggled[vk] ? 1 : 0));
}

// Reads the state set by RouteKey, which runs ahead of GetKeyState while key messages are still
// waiting.
SHORT GetAsyncKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  return static_cast<SHORT>(Input().asyncDown[vk] ? 0x8000 : 0);
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN) return FALSE;
  InputState& in = Input();
  char ch = 0;
  const MSG& last = in.lastKey.msg;
  // The character supplied with the key is used only if this is the very key press last taken from
  // the queue. Any other message, or one without a character, is worked out from the key and the
  // modifiers.
  if (in.lastKey.valid && last.hwnd == msg->hwnd && last.wParam == msg->wParam && last.lParam == msg->lParam &&
      last.time == msg->time && in.lastKey.typedChar) {
    ch = in.lastKey.typedChar;
  } else {
    ch = CharacterOfKey(static_cast<int>(msg->wParam), GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0);
  }
  if (ch == 0) return FALSE;
  QueuedMessage m;
  m.msg = MSG{msg->hwnd, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(ch)), msg->lParam, msg->time, msg->pt};
  // Posted messages are taken before input, so the character arrives ahead of key presses already
  // waiting.
  PostMessageA(msg->hwnd, WM_CHAR, m.msg.wParam, m.msg.lParam);
  return TRUE;
}

void InjectKey(int vk, BOOL down) { RouteKey(vk, down != FALSE, 0); }

void InjectChar(char ch) { RouteChar(ch); }

}  // namespace platform
