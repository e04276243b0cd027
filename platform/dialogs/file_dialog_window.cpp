/*
 * Runs a modal dialog as a nested message loop around a session object on the stack.
 * RunFileDialogWindow passes the session to the window at creation, FileDialogProc stores its
 * address in the window data, and Finish records the result there from a button, a key or a close.
 * Nothing closes the window from inside its procedure: setting the session's done flag ends the
 * loop, and RunFileDialogWindow then restores the owner, destroys the window and returns the
 * answer.
 */
#include "platform/dialogs/file_dialog_window.h"

#include <cstring>
#include <vector>

#include "platform/gdi/text_render.h"
#include "platform/windows/builtin_classes.h"
#include "platform/windows/window_object.h"

namespace platform {
namespace {

constexpr WORD kOkId = 1;
constexpr WORD kCancelId = 2;
constexpr WORD kPathId = 100;
constexpr int kWidth = 440;
constexpr int kClientHeight = 110;

// Lives in RunFileDialogWindow for as long as the window does. The texts go in, path is filled in
// by WM_CREATE, and the rest is written by Finish.
struct DialogSession {
  std::string filterText;
  std::string initialPath;
  HWND path = nullptr;
  bool done = false;
  bool accepted = false;
  std::string answer;
};

// Null until WM_CREATE has stored the pointer, which is why the callers test it.
DialogSession* SessionOf(HWND hwnd) { return reinterpret_cast<DialogSession*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)); }

void Finish(HWND hwnd, bool accepted) {
  DialogSession* s = SessionOf(hwnd);
  // The first result wins; a later click or close before the loop notices done changes nothing.
  if (!s || s->done) return;
  if (accepted) {
    const int n = GetWindowTextLengthA(s->path);
    // One extra character for the terminator: "a.txt" has length 5 and needs a buffer of 6.
    std::vector<char> text(static_cast<std::size_t>(n) + 1, '\0');
    GetWindowTextA(s->path, text.data(), n + 1);
    s->answer = text.data();
  }
  s->accepted = accepted;
  s->done = true;
}

void Paint(HWND hwnd) {
  WindowPtr w = FindWindowObject(hwnd);
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  DialogSession* s = SessionOf(hwnd);
  if (w && s) {
    cairo_t* cr = cairo_create(ClientSurface(*w));
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
    cairo_paint(cr);
    LOGFONTA font{};
    font.lfHeight = -12;
    std::strcpy(font.lfFaceName, "DejaVu Sans");
    TextRenderer text(cr, font);
    const std::string label = "File name (" + s->filterText + "):";
    text.Draw(10, 8, Latin1ToUtf8(label.data(), label.size()), RGB(0, 0, 0));
    cairo_destroy(cr);
  }
  EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT FileDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
      // The last argument of CreateWindowExA arrives here, so the session is attached before the
      // children are created.
      auto* s = static_cast<DialogSession*>(cs->lpCreateParams);
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(s));
      s->path = CreateWindowExA(0, kEditClassName, s->initialPath.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 30,
                                kWidth - 20, 24, hwnd, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(kPathId)),
                                nullptr, nullptr);
      // The buttons are placed from the right edge: OK covers x = 250 to 330 and Cancel 340 to
      // 420.
      CreateWindowExA(0, kDialogButtonClassName, "OK", WS_CHILD | WS_VISIBLE, kWidth - 190, 70, 80, 26, hwnd,
                      reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(kOkId)), nullptr, nullptr);
      CreateWindowExA(0, kDialogButtonClassName, "Cancel", WS_CHILD | WS_VISIBLE, kWidth - 100, 70, 80, 26, hwnd,
                      reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(kCancelId)), nullptr, nullptr);
      return 0;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == kOkId) Finish(hwnd, true);
      if (LOWORD(wParam) == kCancelId) Finish(hwnd, false);
      return 0;
    // Not left to the default handling, which would destroy the window while the loop still uses
    // it.
    case WM_CLOSE: Finish(hwnd, false); return 0;
    case WM_PAINT: Paint(hwnd); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

std::optional<std::string> RunFileDialogWindow(HWND owner, const std::string& title, const std::string& filterText,
                                               const std::string& initialPath) {
  EnsureBuiltInClasses();
  DialogSession session;
  session.filterText = filterText;
  session.initialPath = initialPath;
  int x = 100, y = 100;
  RECT ownerRect;
  // Placed slightly inside the owner's top left corner; without an owner it stays at 100, 100.
  if (owner && GetWindowRect(owner, &ownerRect)) {
    x = ownerRect.left + 20;
    y = ownerRect.top + 40;
  }
  HWND dialog = CreateWindowExA(0, kFileDialogClassName, title.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, x,
                                y, kWidth, kClientHeight + GetSystemMetrics(SM_CYCAPTION), owner, nullptr, nullptr,
                                &session);
  if (!dialog) return std::nullopt;
  // An owner that was already disabled is left alone, so it isn't enabled by mistake at the end.
  const bool disableOwner = owner && IsWindowEnabled(owner);
  if (disableOwner) EnableWindow(owner, FALSE);
  SetFocus(session.path);
  // Selects the whole initial path, so typing replaces it.
  SendMessageA(session.path, EM_SETSEL, 0, -1);
  MSG msg;
  while (!session.done) {
    // Zero means WM_QUIT. The loop ends with accepted still false, so the caller sees a cancel.
    if (!GetMessageA(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // leave the quit for the caller's loop
      break;
    }
    // Enter and Escape in the dialog answer it, as a dialog manager would,
    // unless the control under the focus wants every key itself.
    if (msg.message == WM_KEYDOWN && IsDescendantOrSelf(dialog, msg.hwnd) &&
        (msg.wParam == static_cast<WPARAM>(VK_RETURN) || msg.wParam == static_cast<WPARAM>(VK_ESCAPE)) &&
        !(SendMessageA(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) & DLGC_WANTALLKEYS)) {
      Finish(dialog, msg.wParam == static_cast<WPARAM>(VK_RETURN));
      // The key is used up here and must not reach the focused control as well.
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  // Enabled before the dialog is destroyed, the usual Windows order, so that activation can return
  // to the owner.
  if (disableOwner) EnableWindow(owner, TRUE);
  DestroyWindow(dialog);
  if (!session.accepted) return std::nullopt;
  return session.answer;
}

}  // namespace platform
