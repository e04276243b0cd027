// A check button's frame as the editor sets it: checked (1) or unchecked
// (0), plus 2 while its window is disabled.
#pragma once

#include "platform/windows/user_api.h"
#include "widgets/button.h"

namespace trivo {

// Shows the state and draws the button.
inline void ShowButtonChecked(BtnWnd& button, bool checked) {
  const bool disabled = button.window() != nullptr && !platform::IsWindowEnabled(button.window());
  button.SetCurrentFrame((checked ? 1 : 0) | (disabled ? 2 : 0));
  button.DrawFrame();
}

// The button shows its checked frame (1 or 3).
inline bool ShowsChecked(const BtnWnd& button) { return (button.CurrentFrame() & 1) != 0; }

// A setting's on/off value as a check state.
inline int CheckState(long long v) { return v != 0 ? 1 : 0; }

}  // namespace trivo
