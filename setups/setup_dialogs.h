// The file dialog that the setup load and save operations run, as a request
// record and a small interface. The editor implements it on the platform's
// GetOpenFileNameA / GetSaveFileNameA and on its parent window; tests and the
// host's command line implement it with scripted answers.
//
// Thread: the editor's window thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace trivo {

enum class SetupDialogKind {
  kLoad,  // an open dialog
  kSave,  // a save dialog
};

// The only flag the dialogs use: leave the process's current directory as it
// is (the platform's OFN_NOCHANGEDIR).
constexpr std::uint32_t kSetupDialogNoChangeDir = 0x00000008;

// Every field of the dialog's preparation.
struct SetupDialogRequest {
  SetupDialogKind kind = SetupDialogKind::kLoad;
  std::intptr_t owner = 0;                  // the editor window
  const char* filterDescription = nullptr;  // one filter entry: description
  const char* filterPattern = nullptr;      // and pattern
  std::uint32_t fileNameRoom = 0;          // characters of the file-name buffer, which starts empty
  bool fileTitleWanted = false;            // no file-title buffer
  const char* initialDirectory = nullptr;  // empty: the dialog's own choice
  const char* title = nullptr;
  std::uint32_t flags = 0;
  const char* defaultExtension = nullptr;  // none
};

// The request both operations make: "Setup File (*.dat)" / "*.dat", room for
// 254 characters, no file title, an empty initial directory, the title
// "Load File" or "Save File", only the no-change-directory flag, no default
// extension.
SetupDialogRequest SetupDialogRequestFor(SetupDialogKind kind, std::intptr_t owner);

class SetupDialogs {
 public:
  virtual ~SetupDialogs() = default;
  // The editor's parent window, disabled while the modal dialog runs.
  virtual void DisableParent() = 0;
  virtual void EnableParent() = 0;
  // Runs the modal dialog: the chosen path, or nothing when cancelled.
  virtual std::optional<std::string> RunFileDialog(const SetupDialogRequest& request) = 0;
};

}  // namespace trivo
