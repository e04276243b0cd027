/*
 * Makes single widgets with a fixed look, to be rendered alone and compared with the editor's own.
 * The look functions combine a band's x position with a fixed row and size, and MakeReadout turns
 * such a look into a drawn text line.
 */
#include "support/reference_widgets.h"

#include "widgets/edit_box.h"
#include "widgets/text_line.h"

namespace editor_test {
namespace {

constexpr platform::ARGB kWhite = 0xFFFFFFFF;

// These tables hold one left edge per band, so b must be 0 to 3 in the functions below.
constexpr int kGainX[4] = {61, 185, 310, 433};
constexpr int kLowX[4] = {26, 150, 275, 398};
constexpr int kHighX[4] = {96, 220, 345, 468};
constexpr int kNameX[4] = {25, 149, 274, 397};
constexpr int kUnitX[4] = {101, 225, 350, 473};

// Small(61, 242) covers x 61 to 78 and y 242 to 254.
ReadoutLook Small(int x, int y) { return ReadoutLook{x, y, x + 17, y + 12, 9, 3, 142, 1, 5, 0, 5}; }

}  // namespace

std::shared_ptr<void> MakeReadout(platform::HWND parent, const ReadoutLook& look,
                                  const std::string& text) {
  auto line = std::make_shared<trivo::TextLineWndGDIP>(
      parent, look.anchorX, look.anchorY, look.left, look.top, look.right, look.bottom,
      static_cast<platform::WORD>(look.bitmap), "", look.alignment, kWhite);
  line->SetFont("Verdana", look.fontSize, look.fontStyle);
  // Passing the text as an argument keeps a percent sign in it from being read as a format.
  line->SetText(false, "%s", text.c_str());
  line->SetTextRenderingHint(look.hint);
  // Drawn last, once font, text and hint are set.
  line->Draw(true);
  return line;
}

std::shared_ptr<void> MakeDelayField(platform::HWND parent, int left, int top, int right, int bottom,
                                     const std::string& text) {
  auto field = std::make_shared<trivo::EditBox>(kWhite, parent, left, top, right, bottom);
  field->SetFont("Arial Narrow", 5, 0);
  field->SetText(false, "%s", text.c_str());
  field->SetTextRenderingHint(5);
  field->Draw(true);
  // The shared_ptr<void> still destroys an EditBox, since the deleter was fixed by make_shared.
  return field;
}

ReadoutLook GainReadout(int b) { return Small(kGainX[b], 242); }
ReadoutLook LowFreqReadout(int b) { return Small(kLowX[b], 242); }
ReadoutLook HighFreqReadout(int b) { return Small(kHighX[b], 242); }
ReadoutLook SlopeLine(int b) { return Small(kGainX[b], 260); }
ReadoutLook PrototypeName(int b) {
  const int x = kNameX[b];
  return ReadoutLook{x, 260, x + 33, 272, 0, 3, 143, 0, 5, 0, 5};
}
ReadoutLook DelayUnitLabel(int b) {
  const int x = kUnitX[b];
  return ReadoutLook{x, 262, x + 22, 272, 11, 1, 0, 1, 5, 0, 5};
}
ReadoutLook MasterReadout() { return ReadoutLook{418, 328, 468, 358, 24, 7, 134, 1, 7, 1, 3}; }

}  // namespace editor_test
