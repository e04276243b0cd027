#include "host/setup_commands.h"

#include "host/editor_session.h"
#include "host/setup_file_check.h"
#include "platform/dialogs/file_dialog.h"

namespace trivo {
namespace {

// Takes one scripted answer, if one is left, without using it.
void SpendScriptedAnswer() {
  char path[kSetupDialogPathChars + 1] = {};
  platform::OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.lpstrFile = path;
  dialog.nMaxFile = sizeof path;
  platform::GetOpenFileNameA(&dialog);
}

// Clicks the button with the dialog's one answer scripted; no answer is left
// over for a later dialog.
bool ClickWithAnswer(HostSession& session, const std::string& path, platform::POINT button,
                     std::string* reason) {
  const platform::HWND editor = EditorWindowOf(session);
  if (editor == nullptr) {
    *reason = "the effect has no editor window to take it";
    return false;
  }
  platform::UseScriptedFileDialog();
  platform::ScriptFileDialogAnswer(path.c_str());
  const bool clicked = ClickEditorButton(session, editor, button, reason);
  // A click that opened no dialog leaves the answer queued: spend it, so
  // that it cannot answer a later dialog.
  if (!clicked) SpendScriptedAnswer();
  return clicked;
}

}  // namespace

bool LoadSetupThroughEditor(HostSession& session, const std::string& path, std::string* error) {
  std::string reason;
  if (!CheckSetupFile(path, &reason) ||
      !ClickWithAnswer(session, path, kEditorLoadButton, &reason)) {
    *error = path + ": " + reason;
    return false;
  }
  return true;
}

bool SaveSetupThroughEditor(HostSession& session, const std::string& path, std::string* error) {
  const std::string written = SavedSetupPath(path);
  std::string reason;
  if (!CheckSetupTarget(written, &reason)) {
    *error = written + ": " + reason;
    return false;
  }
  if (!ClickWithAnswer(session, path, kEditorSaveButton, &reason)) {
    *error = path + ": " + reason;
    return false;
  }
  if (!CheckSetupFile(written, &reason)) {
    *error = written + ": the editor's save left no whole setup file: " + reason;
    return false;
  }
  return true;
}

}  // namespace trivo
