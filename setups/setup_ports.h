// What the setup operations reach outside the engine: the host's modal
// notice and the response display.
//
// Thread: the editor's window thread.
#pragma once

#include <cstdint>

#include "setups/ui_state.h"

namespace trivo {

// Callback opcode 128: a is 0 before a modal dialog and 1 after it, b is 0.
// The shell implements it on the host callback.
class HostModalNotice {
 public:
  virtual ~HostModalNotice() = default;
  virtual void ModalNotice(std::int32_t a, std::int32_t b) = 0;
};

// The response display: its five toggle buttons and its response curves.
class SetupDisplay {
 public:
  virtual ~SetupDisplay() = default;
  virtual DisplayToggles Toggles() const = 0;
  // Sets the five toggle buttons and the curves' visibility, then repaints.
  virtual void SetToggles(const DisplayToggles& toggles) = 0;
  // Recomputes and repaints the response curves.
  virtual void RefreshResponse() = 0;
};

}  // namespace trivo
