/*
 * Runs the editor from backend selection to exit status. The processor starts first, then the
 * window is shown and the player runs beside the message loop; they end in the reverse order.
 */
#include "host/editor_command.h"

#include <cstdio>

#include "host/block_processor.h"
#include "host/editor_program.h"
#include "host/interactive_editor.h"
#include "host/real_time_player.h"
#include "host/stop_signals.h"

namespace trivo {
namespace {

int Fail(const std::string& line) {
  std::fprintf(stderr, "orvane: %s\n", line.c_str());
  return 1;
}

}  // namespace

int RunEditor(const CommandLineOptions& options) {
  std::string error;
  if (!SelectInteractiveBackend("editor", &error)) return Fail(error);
  EditorProgram prepared;
  // PrepareEditorProgram has already printed its line, so its status passes through without Fail.
  if (const int status = PrepareEditorProgram(options, &prepared); status != 0) return status;
  ProgramSession& program = prepared.program;
  const platform::HWND editor = prepared.editor;
  const std::string& plugin = program.library->path();

  BlockProcessor processor(*program.session);
  if (!processor.Start(&error)) return Fail(plugin + ": " + error);
  if (!ShowInteractiveEditor(program, editor, &error)) return Fail(plugin + ": " + error);
  {
    const StopSignals signals(false);
    RealTimePlayer player(processor, prepared.input);
    RunInteractiveEditor(editor, [&] { return !signals.raised() && !player.failed(); });
    player.Stop();
    // Copied before the player goes out of scope, but reported only after the window is hidden and
    // the processor stopped. A playback error skips the saving below; a stop signal alone does
    // not.
    error = player.error();
  }
  HideInteractiveEditor(program, editor);
  processor.Stop();
  if (!error.empty()) return Fail(plugin + ": " + error);
  // What the user did in the editor goes into --save-state and --save-setup.
  if (!SaveSessionOutputs(*program.session, options, &error)) return Fail(error);
  return 0;
}

}  // namespace trivo
