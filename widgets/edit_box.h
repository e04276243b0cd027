// A numeric field: a text line (text anchored right at (18, 1)) that opens an
// "EDIT" control over itself when clicked, clamps the number typed into
// [minimum, maximum] and can be stepped with the mouse wheel. Each commit or
// step posts MSG_EDIT_COMMIT to the parent with wParam = the address of the
// box's value (a double) and lParam = the box's window.
// User-interface thread only.
#pragma once

#include <string>

#include "widgets/text_line.h"

namespace trivo {

// High word of the WM_COMMAND the edit control sends its box for each key.
constexpr platform::WORD EDIT_KEY_NOTIFY = 0x8047;

class EditBox : public TextLineWndGDIP {
 public:
  EditBox(platform::ARGB text_colour, platform::HWND parent, int left, int top, int right, int bottom);
  ~EditBox() override;

  // Opens the edit control (when editable).
  void OnLButtonDown(int x, int y, platform::WPARAM keys) override;
  // Steps the number shown (or the one in the open control) by `step` a
  // notch, x4 with Control, x8 with Shift, up when the wheel turns away from
  // the user; the result goes into the control and is committed.
  void OnMouseWheel(int x, int y, platform::WPARAM wParam) override;
  // Commits on Enter in the edit control or when it loses the focus.
  void OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

  // The number in the open edit control, or else the one shown; stored as
  // the value.
  double Value();
  // Shows `text` for the exact `number` (the owner rounds what it shows);
  // a wheel step over the closed box then starts from the exact number
  // for as long as that text is shown.
  void ShowNumber(double number, const char* text);
  const double* value_address() const { return &value_; }
  platform::HWND edit_control() const { return edit_; }

  // Written by the owner.
  double minimum = 0;
  double maximum = 2147483647.0;
  double step = 1;
  int editable = 1;
  char number_format[16] = "%.0f";

 private:
  static platform::LRESULT EditProc(platform::HWND hwnd, platform::UINT msg, platform::WPARAM wParam,
                                 platform::LPARAM lParam);
  double ReadEdit() const;
  double Clamp(double v) const;
  void Commit();

  int width_;
  int height_;
  platform::HWND edit_ = nullptr;
  platform::HFONT edit_font_ = nullptr;
  double value_ = 0;
  bool committing_ = false;
  // The exact number behind the text last given to ShowNumber.
  double shown_number_ = 0;
  std::string shown_text_;
};

}  // namespace trivo
