// What a presentation backend provides: showing top-level windows, presenting
// their composed pixels, and pumping and waiting for native events, which it
// turns into the layer's input (see input_state.h). The window manager, queue
// and drawing above it are the same for every backend.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/win_types.h"

namespace platform {

class PresentationBackend {
 public:
  virtual ~PresentationBackend() = default;
  virtual const char* Name() const = 0;
  // The layer's clock is manual under this backend (else the monotonic clock).
  virtual bool UsesManualClock() const = 0;
  // A top-level window was shown, hidden, moved, resized, retitled or re-stacked.
  virtual void TopLevelChanged(HWND top) = 0;
  virtual void TopLevelDestroyed(HWND top) = 0;
  // The top-level window's pixels changed; show them.
  virtual void Present(HWND top) = 0;
  // Turns native events that are waiting into input, without blocking.
  virtual void PumpEvents() = 0;
  // Waits until an event or a Wake() arrives or timeoutMs passes (-1: no limit).
  virtual void WaitForEvents(std::int64_t timeoutMs) = 0;
  // Ends a wait from another thread.
  virtual void Wake() = 0;
  // Makes the native window of a top-level window a child of a foreign
  // native window (another program's), or a window of its own again with 0.
  // Backends without native windows ignore it.
  virtual void SetForeignParent(HWND top, std::uintptr_t parent) {
    (void)top;
    (void)parent;
  }
  // The native window that shows the top-level window now; 0 when none.
  virtual std::uintptr_t NativeWindow(HWND top) {
    (void)top;
    return 0;
  }
};

PresentationBackend& Backend();

std::unique_ptr<PresentationBackend> CreateHeadlessBackend();
// Null when the display cannot be opened.
std::unique_ptr<PresentationBackend> CreateX11Backend(const char* display);

}  // namespace platform
