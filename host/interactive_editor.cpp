#include "host/interactive_editor.h"

#include <cstdlib>

#include "host/editor_session.h"
#include "platform/backends/backend_control.h"
#include "platform/dialogs/file_dialog.h"

namespace trivo {
namespace {

// The host window's timer that wakes the message loop to look at the flags.
constexpr kvwin::UINT_PTR kWatchTimer = 1;
constexpr kvwin::UINT kWatchMs = 100;
// Where the editor appears on the screen.
constexpr int kEditorX = 80;
constexpr int kEditorY = 60;

}  // namespace

bool SelectInteractiveBackend(const std::string& command, std::string* error) {
  if (kvwin::SelectBackend("x11")) return true;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    *error = command + ": no display (DISPLAY is not set)";
  } else {
    *error = command + ": cannot open the X display " + display;
  }
  return false;
}

bool ShowInteractiveEditor(ProgramSession& program, kvwin::HWND editor, std::string* error) {
  kvwin::UseInteractiveFileDialog();
  kvwin::RECT frame{};
  kvwin::GetWindowRect(editor, &frame);
  kvwin::MoveWindow(editor, kEditorX, kEditorY, frame.right - frame.left, frame.bottom - frame.top,
                    kvwin::TRUE);
  kvwin::ShowWindow(editor, kvwin::SW_SHOW);
  if (!ShowSpectrum(*program.session, editor, error)) return false;
  kvwin::SetTimer(program.window->handle(), kWatchTimer, kWatchMs, nullptr);
  return true;
}

void RunInteractiveEditor(kvwin::HWND editor, const std::function<bool()>& keepRunning) {
  kvwin::MSG message{};
  while (keepRunning() && kvwin::IsWindow(editor) && kvwin::IsWindowVisible(editor)) {
    if (!kvwin::GetMessageA(&message, nullptr, 0, 0)) break;
    kvwin::TranslateMessage(&message);
    kvwin::DispatchMessageA(&message);
  }
}

void HideInteractiveEditor(ProgramSession& program, kvwin::HWND editor) {
  kvwin::KillTimer(program.window->handle(), kWatchTimer);
  if (kvwin::IsWindow(editor)) kvwin::ShowWindow(editor, kvwin::SW_HIDE);
}

}  // namespace trivo
