// The process-wide presentation backend, chosen at start-up.
#include <cstring>
#include <mutex>

#include "platform/backends/backend_control.h"
#include "platform/backends/presentation_backend.h"
#include "platform/windows/clock.h"
#include "platform/windows/window_object.h"

namespace platform {
namespace {

std::mutex g_mutex;
// The holder is created on first use and not deleted, so the last backend's destructor does not
// run at process exit. Callers hold g_mutex while they use the reference.
std::unique_ptr<PresentationBackend>& Current() {
  static auto* backend = new std::unique_ptr<PresentationBackend>();
  return *backend;
}

}  // namespace

// The lock covers only the lookup, not the use of the result. SelectBackend destroys the object
// this reference names, so a reference must not be kept across a selection.
PresentationBackend& Backend() {
  std::lock_guard<std::mutex> lock(g_mutex);
  auto& current = Current();
  if (!current) {
    current = CreateHeadlessBackend();
    ClockUseManual(current->UsesManualClock());
  }
  return *current;
}

BOOL SelectBackend(const char* name, const char* display) {
  if (!name) return FALSE;
  std::unique_ptr<PresentationBackend> chosen;
  if (std::strcmp(name, "headless") == 0) {
    chosen = CreateHeadlessBackend();
  } else if (std::strcmp(name, "x11") == 0) {
    chosen = CreateX11Backend(display);
  }
  // An unknown name and a display that failed to open both arrive here as null, before the current
  // backend or the clock is touched.
  if (!chosen) return FALSE;
  std::lock_guard<std::mutex> lock(g_mutex);
  Current() = std::move(chosen);
  ClockUseManual(Current()->UsesManualClock());
  return TRUE;
}

const char* CurrentBackendName() { return Backend().Name(); }

BOOL EmbedInForeignWindow(HWND top, std::uintptr_t parent) {
  if (!FindWindowObject(top)) return FALSE;
  PresentationBackend& backend = Backend();
  // Other backends inherit a SetForeignParent that does nothing, so the name check is what turns
  // that case into FALSE.
  if (std::strcmp(backend.Name(), "x11") != 0) return FALSE;
  backend.SetForeignParent(top, parent);
  return TRUE;
}

std::uintptr_t NativeWindowOf(HWND top) { return Backend().NativeWindow(top); }

}  // namespace platform
