/*
 * Shows an existing editor window, runs its messages and hides it again. The backend has to be
 * selected before any window is made; then show, run and hide follow in that order. The run loop
 * sleeps in GetMessageA, so it depends on the timer that the show step sets on the host window and
 * the hide step removes.
 */
#include "host/interactive_editor.h"

#include <cstdlib>

#include "host/editor_session.h"
#include "platform/backends/backend_control.h"
#include "platform/dialogs/file_dialog.h"

namespace trivo {
namespace {

// The host window's timer that wakes the message loop to look at the flags.
constexpr platform::UINT_PTR kWatchTimer = 1;
constexpr platform::UINT kWatchMs = 100;
// Where the editor appears on the screen.
constexpr int kEditorX = 80;
constexpr int kEditorY = 60;

}  // namespace

bool SelectInteractiveBackend(const std::string& command, std::string* error) {
  // DISPLAY is looked at only after a failure, to choose the message; unset and empty count as the
  // same case.
  if (platform::SelectBackend("x11")) return true;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    *error = command + ": no display (DISPLAY is not set)";
  } else {
    *error = command + ": cannot open the X display " + display;
  }
  return false;
}

bool ShowInteractiveEditor(ProgramSession& program, platform::HWND editor, std::string* error) {
  platform::UseInteractiveFileDialog();
  platform::RECT frame{};
  platform::GetWindowRect(editor, &frame);
  // Moves the editor but keeps its size: edges 100 and 740 give a width of 640.
  platform::MoveWindow(editor, kEditorX, kEditorY, frame.right - frame.left, frame.bottom - frame.top,
                    platform::TRUE);
  platform::ShowWindow(editor, platform::SW_SHOW);
  if (!ShowSpectrum(*program.session, editor, error)) return false;
  platform::SetTimer(program.window->handle(), kWatchTimer, kWatchMs, nullptr);
  return true;
}

void RunInteractiveEditor(platform::HWND editor, const std::function<bool()>& keepRunning) {
  platform::MSG message{};
  // keepRunning comes first, so any work it does is done on every pass, even the last.
  while (keepRunning() && platform::IsWindow(editor) && platform::IsWindowVisible(editor)) {
    // WM_QUIT makes GetMessageA return 0, which ends the loop while the editor is still visible.
    if (!platform::GetMessageA(&message, nullptr, 0, 0)) break;
    platform::TranslateMessage(&message);
    platform::DispatchMessageA(&message);
  }
}

void HideInteractiveEditor(ProgramSession& program, platform::HWND editor) {
  platform::KillTimer(program.window->handle(), kWatchTimer);
  if (platform::IsWindow(editor)) platform::ShowWindow(editor, platform::SW_HIDE);
}

}  // namespace trivo
