// The setup operations' file dialog on the platform layer: GetOpenFileNameA
// or GetSaveFileNameA owned by the editor window, and the editor's parent
// window disabled while it runs.
//
// Thread: the editor's window thread.
#pragma once

#include <optional>
#include <string>

#include "platform/win_types.h"
#include "setups/setup_dialogs.h"

namespace trivo {

class PlatformSetupDialogs final : public SetupDialogs {
 public:
  // editor: the editor window, whose parent (the host window it is owned
  // by) is disabled and enabled again; may be null, then nothing is disabled.
  explicit PlatformSetupDialogs(platform::HWND editor) : editor_(editor) {}

  void DisableParent() override;
  void EnableParent() override;
  // The request's filter, buffer room, directory, title and flags, as given.
  std::optional<std::string> RunFileDialog(const SetupDialogRequest& request) override;

 private:
  platform::HWND editor_;
};

}  // namespace trivo
