#include "host/editor_command.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "host/block_processor.h"
#include "host/editor_program.h"
#include "host/editor_session.h"
#include "host/real_time_player.h"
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

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

int Fail(const std::string& line) {
  std::fprintf(stderr, "orvane: %s\n", line.c_str());
  return 1;
}

std::string NoDisplayReason() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return "editor: no display (DISPLAY is not set)";
  return std::string("editor: cannot open the X display ") + display;
}

// Runs the messages until the editor is hidden or gone, processing failed or
// SIGINT came.
void RunMessages(kvwin::HWND editor, const RealTimePlayer& player) {
  kvwin::MSG message{};
  while (interrupted == 0 && !player.failed() && kvwin::IsWindow(editor) &&
         kvwin::IsWindowVisible(editor)) {
    if (!kvwin::GetMessageA(&message, nullptr, 0, 0)) break;
    kvwin::TranslateMessage(&message);
    kvwin::DispatchMessageA(&message);
  }
}

}  // namespace

int RunEditor(const CommandLineOptions& options) {
  if (!kvwin::SelectBackend("x11")) return Fail(NoDisplayReason());
  EditorProgram prepared;
  if (const int status = PrepareEditorProgram(options, &prepared); status != 0) return status;
  ProgramSession& program = prepared.program;
  const StereoSignal& input = prepared.input;
  const kvwin::HWND editor = prepared.editor;
  const std::string& plugin = program.library->path();
  std::string error;

  BlockProcessor processor(*program.session);
  if (!processor.Start(&error)) return Fail(plugin + ": " + error);
  kvwin::UseInteractiveFileDialog();
  kvwin::RECT frame{};
  kvwin::GetWindowRect(editor, &frame);
  kvwin::MoveWindow(editor, kEditorX, kEditorY, frame.right - frame.left, frame.bottom - frame.top,
                    kvwin::TRUE);
  kvwin::ShowWindow(editor, kvwin::SW_SHOW);
  // The analyser works only while its spectrum is shown.
  if (!ShowSpectrum(*program.session, editor, &error)) return Fail(plugin + ": " + error);
  const kvwin::HWND host = program.window->handle();
  kvwin::SetTimer(host, kWatchTimer, kWatchMs, nullptr);

  interrupted = 0;
  void (*previous)(int) = std::signal(SIGINT, &OnInterrupt);
  {
    RealTimePlayer player(processor, input);
    RunMessages(editor, player);
    player.Stop();
    error = player.error();
  }
  std::signal(SIGINT, previous == SIG_ERR ? SIG_DFL : previous);
  kvwin::KillTimer(host, kWatchTimer);
  if (kvwin::IsWindow(editor)) kvwin::ShowWindow(editor, kvwin::SW_HIDE);
  processor.Stop();
  if (!error.empty()) return Fail(plugin + ": " + error);
  return 0;
}

}  // namespace trivo
