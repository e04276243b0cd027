/*
 * Turns the push button into a toggle that acts on the press itself, without capture or pressed
 * state, so the release has nothing to do.
 */
#include "widgets/check_button.h"

#include "widgets/widget_messages.h"

namespace trivo {

using namespace platform;

ChkWnd::ChkWnd(unsigned bitmapId, HWND parent, int x, int y) : BtnWnd(2, bitmapId, parent, x, y) {
  SetCurrentFrame(0);
  DrawFrame();
}

void ChkWnd::OnLButtonDown(int, int, WPARAM) {
  const int state = CurrentFrame() == 1 ? 0 : 1;
  SetCurrentFrame(state);
  DrawFrame();
  Post(MSG_CLICKED, static_cast<WPARAM>(state));
}

void ChkWnd::OnLButtonUp(int, int, WPARAM) {}

void ChkWnd::OnMouseMove(int, int, WPARAM) {
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof(track);
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = window();
  // A leave request is used up once it fires, so each move renews it.
  TrackMouseEvent(&track);
  Post(MSG_POINTER_OVER, 0);
}

void ChkWnd::Enable(BOOL enable, int) {
  EnableWindow(window(), enable);
  // The low bit keeps the check: frame 1 becomes 3 when disabled and 1 again when enabled.
  SetCurrentFrame((enable ? 0 : 2) | (CurrentFrame() & 1));
  DrawFrame();
}

}  // namespace trivo
