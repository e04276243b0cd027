/*
 * Registers the edit, dialog button and file dialog window classes from one small table, once per
 * process however often or from however many threads it is called.
 */
#include "platform/windows/builtin_classes.h"

#include <mutex>

#include "platform/windows/window_class_registry.h"

namespace platform {

void EnsureBuiltInClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    const struct {
      const char* name;
      WNDPROC proc;
      UINT style;
    } classes[] = {
        {kEditClassName, EditWindowProc, CS_DBLCLKS},
        {kDialogButtonClassName, DialogButtonProc, 0},
        {kFileDialogClassName, FileDialogProc, 0},
    };
    for (const auto& c : classes) {
      // Zeroed first, so the fields not set below stay null or 0.
      WNDCLASSEXA wc{};
      wc.cbSize = sizeof(wc);
      wc.style = c.style;
      wc.lpfnWndProc = c.proc;
      wc.lpszClassName = c.name;
      RegisterBuiltInClass(wc);
    }
  });
}

}  // namespace platform
