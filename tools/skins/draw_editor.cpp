/*
 * Paints the editor's background in layers: base colour, title bar, a frame for the display, four
 * band strips and the bottom panel. Positions come from the layout constants, with small offsets
 * added here for captions. The read-out wells are drawn by the same functions the header offers on
 * their own, then pasted in, so the panel and a separate read-out bitmap look alike. Each part
 * fills its own area before adding details, which makes the order of calls matter.
 */
#include <string>

#include "tools/skins/draw_backgrounds.h"
#include "tools/skins/draw_knob.h"
#include "tools/skins/draw_parts.h"
#include "tools/skins/skin_layout.h"

namespace trivo::skins {
namespace L = layout;
namespace {

// Text from 6.5 px upward gets 0.3 px of letter spacing, smaller text none; callers that need
// something else change the returned style.
TextStyle Caption(double size_px = 6.5, Rgb colour = palette::kLabel) {
  TextStyle style;
  style.size_px = size_px;
  style.colour = colour;
  style.letter_spacing_px = size_px >= 6.5 ? 0.3 : 0.0;
  return style;
}

void DrawTitleBar(Canvas& c) {
  c.Fill(0, 0, L::kEditor.w, L::kTitleBarHeight, palette::kTitleBar);
  c.HLine(0, L::kEditor.w - 1, L::kTitleBarHeight - 1, Hex(0x0A0B0C));
  DrawLogoMark(c, 10.0, 2.0, 19.0, 17.7);
  TextStyle brand;
  brand.family = kTitleFont;
  brand.size_px = 11.0;
  brand.colour = Hex(0xE3E7EA);
  brand.letter_spacing_px = 1.2;
  c.Text(35.0, 10.5, "TRIVO", brand, Align::kLeft);
  // The subtitle starts 7 px after the measured brand text, so it moves along if the brand's font
  // or spacing changes. The measurement needs the same style the text was drawn with.
  const double after = 35.0 + c.TextWidth("TRIVO", brand) + 7.0;
  TextStyle subtitle = Caption(8.0, palette::kLabelDim);
  subtitle.bold = false;
  subtitle.letter_spacing_px = 1.0;
  c.Text(after, 10.5, "4-WAY CROSSOVER", subtitle, Align::kLeft);
  TextStyle setup = Caption(6.0, palette::kLabelDim);
  c.Text(L::kLoad.x - 7.0, 10.5, "SETUP", setup, Align::kRight);
}

// Takes edges, not sizes, with right and bottom exclusive: left 10 and right 120 fill columns 10
// to 119. The outline goes on last, over the fill.
void DrawPanel(Canvas& c, int left, int top, int right, int bottom) {
  c.Fill(left, top, right - left, bottom - top, palette::kFace);
  c.Frame(left, top, right - left, bottom - top, palette::kFaceEdge);
}

// b runs from 0 to 3 and indexes the per-band arrays of the layout; only the printed name counts
// from 1.
void DrawBandStrip(Canvas& c, int b) {
  const int left = L::kStripLeft[b];
  const int right = L::kStripRight[b];
  DrawPanel(c, left, L::kStripTop, right, L::kStripBottom);
  // The band's colour along the top, as on the response graph.
  c.Fill(left, L::kStripTop, right - left, 2, palette::kBand[b]);

  const TextStyle caption = Caption(6.0, palette::kLabel);
  const KnobScale frequency{"5", "22k", "", 11};
  const double low_cx = L::kKnobLowX[b] + L::kKnobSide / 2.0;
  const double high_cx = L::kKnobHighX[b] + L::kKnobSide / 2.0;
  c.Text(low_cx, 190.5, "LOW", caption);
  c.Text(high_cx, 190.5, "HIGH", caption);
  DrawKnobBody(c, {L::kKnobLowX[b], L::kKnobY}, frequency);
  DrawKnobBody(c, {L::kKnobHighX[b], L::kKnobY}, frequency);
  DrawSliderSlot(c, L::kSliderX[b], L::kSliderY);

  // Read-outs under the knobs and the slider, then prototype, slope and delay.
  Canvas small(L::kReadout.w, L::kReadout.h, false);
  // One well is painted once and pasted four times: under both knobs, under the slider and in the
  // slope field.
  DrawSmallReadout(small);
  c.Paste(small, L::kLowReadoutX[b], L::kReadoutY);
  c.Paste(small, L::kGainReadoutX[b], L::kReadoutY);
  c.Paste(small, L::kHighReadoutX[b], L::kReadoutY);
  c.Paste(small, L::kSlopeX[b], L::kLineY);
  Canvas name(L::kName.w, L::kName.h, false);
  DrawNameReadout(name);
  c.Paste(name, L::kNameX[b], L::kLineY);
  // The delay field and its unit label have no bitmap and show black: one
  // framed black field around both.
  const int delay_width = L::kDelayWidth + L::kUnitWidth;
  // The frame lies one pixel outside the field on every side, hence - 1 and + 2; the fill then
  // takes exactly the field.
  c.Frame(L::kDelayX[b] - 1, L::kDelayY - 1, delay_width + 2, L::kDelayHeight + 2,
          palette::kWellEdge);
  c.Fill(L::kDelayX[b], L::kDelayY, delay_width, L::kDelayHeight, Hex(0x000000));

  // Filter kind indicator well and the captions of the switches.
  Canvas kind(L::kSelector.w, L::kSelector.h, false);
  DrawKindFrame(kind, 0, 0);
  c.Paste(kind, L::kPhaseX[b], L::kSelectorY);
  const TextStyle small_caption = Caption(5.5, palette::kLabelDim);
  c.Text(L::kPhaseX[b] + L::kSelector.w + 4.0, L::kSelectorY + 5.0, "FILTER", small_caption,
         Align::kLeft);
  c.Text(L::kPhaseX[b] + 30.0, L::kPhaseY + 7.0, "PHASE", small_caption, Align::kLeft);
  c.Text(L::kActive[b].x - 3.0, L::kActive[b].y + 7.0, "ON", small_caption, Align::kRight);
  c.Text(L::kBandLock[b].x - 3.0, L::kBandLock[b].y + 7.0, "LOCK", small_caption, Align::kRight);

  TextStyle band = Caption(6.5, palette::kBand[b]);
  // Replaces the 0.3 that Caption sets at this size.
  band.letter_spacing_px = 1.2;
  c.Text((left + right) / 2.0, L::kStripBottom - 6.0, "BAND " + std::to_string(b + 1), band);
}

void DrawBottomPanel(Canvas& c) {
  // Spans from the first strip's left edge to the last one's right edge, so it follows the strips
  // if they move.
  DrawPanel(c, L::kStripLeft[0], L::kBottomTop, L::kStripRight[3], L::kBottomBottom);
  const TextStyle caption = Caption(6.0, palette::kLabelDim);
  const double cy = L::kBottomTop + 6.5;
  // Each caption is centred over its group: the number added reaches right from the last button's
  // x. Left edges at 10 and 44 with 28 give 41, the middle of 10 .. 72. These numbers are written
  // out here and do not follow the layout.
  c.Text((L::kChannelLeft.x + L::kChannelRight.x + 28) / 2.0, cy, "CHANNEL", caption);
  c.Text((L::kMuteLeft.x + L::kMuteRight.x + 22) / 2.0, cy, "MUTE", caption);
  c.Text((L::kCopyLeftToRight.x + L::kCopyRightToLeft.x + 42) / 2.0, cy, "COPY", caption);
  c.Text((L::kPreset[0].x + L::kPreset[2].x + 24) / 2.0, cy, "PRESET", caption);
  // Thin separators between the groups.
  for (int x : {180, 281, 373})
    c.VLine(x, L::kBottomTop + 4, L::kBottomBottom - 5, palette::kFaceEdge);
  DrawKnobBody(c, L::kMasterKnob, KnobScale{"-10", "+10", "", 11});
  Canvas master(L::kMasterReadoutSize.w, L::kMasterReadoutSize.h, false);
  DrawMasterReadout(master);
  c.Paste(master, L::kMasterReadout.x, L::kMasterReadout.y);
}

}  // namespace

// The well takes the size of the canvas it is given, so the caller decides the dimensions.
void DrawSmallReadout(Canvas& c) { DrawWell(c, 0, 0, c.width(), c.height()); }

void DrawNameReadout(Canvas& c) { DrawWell(c, 0, 0, c.width(), c.height()); }

void DrawMasterReadout(Canvas& c) {
  DrawWell(c, 0, 0, c.width(), c.height());
  // The line separates the value above from the caption below and stays 4 pixels clear of each
  // side: columns 4 to 45 on a canvas 50 wide.
  c.HLine(4, c.width() - 5, 19, Hex(0x1E2226));
  c.Text(c.width() / 2.0, 24.0, "MASTER dB", Caption(5.5, palette::kLabelDim));
}

// The base fill covers the whole canvas and therefore has to come first.
void DrawEditorBackground(Canvas& c) {
  c.Fill(0, 0, c.width(), c.height(), palette::kBase);
  DrawTitleBar(c);
  // Frame around the display window.
  c.Frame(L::kDisplayAt.x - 1, L::kDisplayAt.y - 1, L::kDisplay.w + 2, L::kDisplay.h + 2,
          palette::kFaceEdge);
  // Four is also the number of entries the strip code expects in the layout's per-band arrays.
  for (int b = 0; b < 4; ++b) DrawBandStrip(c, b);
  DrawBottomPanel(c);
}

}  // namespace trivo::skins
