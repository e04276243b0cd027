// The host's own top-level window: the owner of the effect's editor, as a
// host program's main window would be. It stays hidden; the editor is the
// window the user sees. Its class is registered with the first window alive
// and unregistered with the last, so that several renders may each have one.
//
// [ui] Created, used and destroyed on the thread that runs the messages.
#pragma once

#include <memory>
#include <string>

#include "platform/windows/user_api.h"

namespace trivo {

class HostWindow {
 public:
  // Null with the reason in *error when the window cannot be made.
  static std::unique_ptr<HostWindow> Create(std::string* error);
  ~HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  platform::HWND handle() const { return window_; }

 private:
  explicit HostWindow(platform::HWND window) : window_(window) {}
  platform::HWND window_;
};

}  // namespace trivo
