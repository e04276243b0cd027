#include "widgets/edit_box.h"

#include <cstdio>
#include <cstdlib>

#include "widgets/library_instance.h"
#include "widgets/widget_messages.h"

namespace trivo {

using namespace platform;

namespace {

constexpr const char* kPreviousProcProperty = "AN_WP";
constexpr int kEditTextLimit = 20;  // at most 19 characters are read

}  // namespace

EditBox::EditBox(ARGB text_colour, HWND parent, int left, int top, int right, int bottom)
    : TextLineWndGDIP(parent, 18, 1, left, top, right, bottom, 0, "", 2, text_colour),
      width_(right - left),
      height_(bottom - top) {
  if (!window_) return;
  edit_ = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, width_,
                          height_, window_, nullptr, LibraryInstance(), this);
  if (!edit_) return;
  const LONG_PTR previous =
      SetWindowLongPtr(edit_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&EditBox::EditProc));
  SetPropA(edit_, kPreviousProcProperty, reinterpret_cast<HANDLE>(previous));
}

EditBox::~EditBox() {
  // The edit control goes before its font.
  if (edit_ && IsWindow(edit_)) DestroyWindow(edit_);
  if (edit_font_) DeleteObject(edit_font_);
}

// Every key pressed in the edit control is told to the box first.
LRESULT EditBox::EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_KEYDOWN) {
    SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(LOWORD(wParam), EDIT_KEY_NOTIFY), lParam);
  }
  auto previous = reinterpret_cast<WNDPROC>(GetPropA(hwnd, kPreviousProcProperty));
  if (previous) return CallWindowProcA(previous, hwnd, msg, wParam, lParam);
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void EditBox::OnLButtonDown(int, int, WPARAM) {
  if (!editable || !edit_) return;
  if (edit_font_) DeleteObject(edit_font_);
  edit_font_ = CreateFontA(font_size_ + 4, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH,
                           font_face_);
  SendMessageA(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(edit_font_), TRUE);
  SetWindowTextA(edit_, text_);
  ShowWindow(edit_, SW_SHOW);
  SetFocus(edit_);
  SendMessageA(edit_, EM_SETSEL, 0, -1);
}

double EditBox::ReadEdit() const {
  char typed[kEditTextLimit] = {};
  if (edit_) GetWindowTextA(edit_, typed, kEditTextLimit);
  return std::atof(typed);
}

double EditBox::Clamp(double v) const {
  if (v < minimum) return minimum;
  if (v > maximum) return maximum;
  return v;
}

void EditBox::OnCommand(WPARAM wParam, LPARAM lParam) {
  const WORD code = HIWORD(wParam);
  const bool lost_focus = code == EN_KILLFOCUS && lParam == reinterpret_cast<LPARAM>(edit_);
  const bool enter = code == EDIT_KEY_NOTIFY && LOWORD(wParam) == VK_RETURN;
  if (lost_focus || enter) Commit();
}

void EditBox::Commit() {
  // Closing the control moves the focus away from it, which would commit a
  // second time from inside this one.
  if (committing_) return;
  committing_ = true;
  value_ = Clamp(ReadEdit());
  SetText(true, number_format, value_);
  ShowWindow(edit_, SW_HIDE);
  SetFocus(window_);
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
  Post(MSG_EDIT_COMMIT, reinterpret_cast<WPARAM>(&value_));
  committing_ = false;
}

void EditBox::OnMouseWheel(int, int, WPARAM wParam) {
  // From the number the user sees: the open control's, else the one shown
  // (exactly, when the owner told it).
  double v = 0;
  if (edit_ && IsWindowVisible(edit_)) {
    v = ReadEdit();
  } else if (!shown_text_.empty() && shown_text_ == text_) {
    v = shown_number_;
  } else {
    v = std::atof(text_);
  }
  // As the knobs turn: one step a notch, four with Control, eight with Shift.
  const int keys = GET_KEYSTATE_WPARAM(wParam);
  double factor = 1.0;
  if (keys & MK_CONTROL) factor = 4.0;
  if (keys & MK_SHIFT) factor = 8.0;
  v += factor * step * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
  value_ = Clamp(v);
  char shown[64];
  std::snprintf(shown, sizeof shown, number_format, value_);
  if (edit_) SetWindowTextA(edit_, shown);
  Post(MSG_EDIT_COMMIT, reinterpret_cast<WPARAM>(&value_));
}

void EditBox::ShowNumber(double number, const char* text) {
  SetText(true, "%s", text);
  shown_number_ = number;
  shown_text_ = text_;
}

double EditBox::Value() {
  if (edit_ && IsWindowVisible(edit_)) {
    value_ = ReadEdit();
  } else {
    value_ = std::atof(text_);
  }
  return value_;
}

}  // namespace trivo
