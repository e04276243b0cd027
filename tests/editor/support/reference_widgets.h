// Reference renderings of single widgets, made the way the editor's layout
// describes them, for comparison with the editor's composed pixels.
#pragma once

#include <memory>
#include <string>

#include "platform/win_types.h"

namespace editor_test {

// A text line: window (left, top)-(right, bottom), text anchor, background
// bitmap (0 none), alignment (0 near, 1 centre), font "Verdana" of the size
// and style, the text rendering hint, white text.
struct ReadoutLook {
  int left, top, right, bottom;
  int anchorX, anchorY;
  int bitmap;
  int alignment;
  int fontSize;
  int fontStyle;
  int hint;
};

std::shared_ptr<void> MakeReadout(platform::HWND parent, const ReadoutLook& look,
                                  const std::string& text);
// A delay field at (left, top)-(right, bottom) showing `text`.
std::shared_ptr<void> MakeDelayField(platform::HWND parent, int left, int top, int right, int bottom,
                                     const std::string& text);

// The looks of the editor's read-outs, band b = 0..3.
ReadoutLook GainReadout(int b);
ReadoutLook LowFreqReadout(int b);
ReadoutLook HighFreqReadout(int b);
ReadoutLook SlopeLine(int b);
ReadoutLook PrototypeName(int b);
ReadoutLook DelayUnitLabel(int b);
ReadoutLook MasterReadout();
constexpr int kDelayFieldX[4] = {83, 207, 332, 455};

}  // namespace editor_test
