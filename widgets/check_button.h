// ChkWnd: a two-state check button drawn like BtnWnd from a strip of two
// frames (0 unchecked, 1 checked; 2 and 3 add the disabled state but are not
// in the strip). Each press toggles it and posts MSG_CLICKED with the new
// state in wParam; every mouse move over it posts MSG_POINTER_OVER and asks
// for MSG_POINTER_EXIT when the pointer leaves. User-interface thread only.
#pragma once

#include "widgets/button.h"

namespace trivo {

class ChkWnd : public BtnWnd {
 public:
  // An unchecked check button of bitmap `bitmapId` at (x, y) of `parent`.
  ChkWnd(unsigned bitmapId, platform::HWND parent, int x, int y);

  void OnLButtonDown(int x, int y, platform::WPARAM keys) override;
  void OnLButtonUp(int x, int y, platform::WPARAM keys) override;
  void OnMouseMove(int x, int y, platform::WPARAM keys) override;
  void Enable(platform::BOOL enable, int unused) override;
};

}  // namespace trivo
