/*
 * Lists the skin's images in one constant table and gives each row a small function that paints
 * it. A caller walks the table through SkinResources and SkinResourceCount, makes a canvas of the
 * row's size and calls its draw function with that canvas and the two grounds. The grounds must be
 * fully painted by then, because backgrounds and slider windows are plain copies of them and the
 * buttons are drawn with a ground and a position on it. Thumb, dot, logo, icon, read-outs and
 * filter kinds ignore the grounds.
 */
#include "tools/skins/skin_catalogue.h"

#include "tools/skins/draw_backgrounds.h"
#include "tools/skins/draw_buttons.h"
#include "tools/skins/draw_parts.h"
#include "tools/skins/skin_layout.h"

namespace trivo::skins {
namespace L = layout;
namespace {

// The copy starts at the ground's top-left corner and fills the target, so the size in the table
// row must match the ground for the whole of it to be written.
void Editor(Canvas& c, const Grounds& g) { g.editor.CopyTo(c, 0, 0); }
void Display(Canvas& c, const Grounds& g) { g.display.CopyTo(c, 0, 0); }

// Fills in the fields that differ between buttons, with defaults that suit a plain accent-coloured
// text button. Whatever is not set here keeps the value ButtonLook starts with.
ButtonLook Look(const char* label, Rgb on = palette::kAccent, Glyph glyph = Glyph::kNone,
                double text_px = 6.5) {
  ButtonLook look;
  look.label = label;
  look.on = on;
  look.glyph = glyph;
  look.text_px = text_px;
  return look;
}

// The lamp sits on the response display, so this strip gets g.display; the other check strips here
// get g.editor.
void Toggle(Canvas& c, const Grounds& g) {
  DrawCheckStrip(c, g.display, L::kToggleSpectrum, L::kToggleFrame,
                 Look("", palette::kAccent, Glyph::kLamp));
}
void Bypass(Canvas& c, const Grounds& g) {
  DrawCheckStrip(c, g.editor, L::kBypass, L::kBypassFrame,
                 Look("BYPASS", palette::kAlert, Glyph::kNone, 6.0));
}
// n counts from 0 for the link between bands 1 and 2, up to 2 for bands 3 and 4. The table's draw
// pointer has no room for an index, so each position needs its own wrapper below; the other
// indexed functions follow the same pattern.
void CrossoverLock(Canvas& c, const Grounds& g, int n) {
  DrawCheckStrip(c, g.editor, L::kCrossoverLock[n], L::kCrossoverLockFrame,
                 Look("", palette::kAccent, Glyph::kChainLink));
}
void CrossoverLock12(Canvas& c, const Grounds& g) { CrossoverLock(c, g, 0); }
void CrossoverLock23(Canvas& c, const Grounds& g) { CrossoverLock(c, g, 1); }
void CrossoverLock34(Canvas& c, const Grounds& g) { CrossoverLock(c, g, 2); }
// A single table row serves the phase switch, so the strip is drawn for the first position in
// kPhaseX. Reusing it at another position looks right only if the ground there is the same.
void Phase(Canvas& c, const Grounds& g) {
  DrawCheckStrip(c, g.editor, {L::kPhaseX[0], L::kPhaseY}, L::kPhaseFrame,
                 Look("", palette::kAccent, Glyph::kPolarity));
}
void Link(Canvas& c, const Grounds& g) {
  DrawCheckStrip(c, g.editor, L::kLink, L::kLinkFrame,
                 Look("LINK", palette::kAccent, Glyph::kNone, 6.5));
}
// b runs from 0 to 3 and selects both the position and the band's own colour for the lit lamp.
void Active(Canvas& c, const Grounds& g, int b) {
  DrawCheckStrip(c, g.editor, L::kActive[b], L::kActiveFrame,
                 Look("", palette::kBand[b], Glyph::kLamp));
}
void Active1(Canvas& c, const Grounds& g) { Active(c, g, 0); }
void Active2(Canvas& c, const Grounds& g) { Active(c, g, 1); }
void Active3(Canvas& c, const Grounds& g) { Active(c, g, 2); }
void Active4(Canvas& c, const Grounds& g) { Active(c, g, 3); }
void MuteRight(Canvas& c, const Grounds& g) {
  DrawCheckStrip(c, g.editor, L::kMuteRight, L::kMuteFrame,
                 Look("R", palette::kAlert, Glyph::kNone, 8.0));
}
void MuteLeft(Canvas& c, const Grounds& g) {
  DrawCheckStrip(c, g.editor, L::kMuteLeft, L::kMuteFrame,
                 Look("L", palette::kAlert, Glyph::kNone, 8.0));
}
// Frames are placed kSelector.w apart, while DrawKindFrame draws each 13 wide and the table row is
// 5 * 13 wide. The selector width must therefore stay 13: kind 4 then starts at column 52 and ends
// at the right edge, 65.
void KindStrip(Canvas& c, const Grounds&) {
  for (int kind = 0; kind < 5; ++kind) DrawKindFrame(c, kind * L::kSelector.w, kind);
}
void BandLock(Canvas& c, const Grounds& g, int b) {
  DrawCheckStrip(c, g.editor, L::kBandLock[b], L::kBandLockFrame,
                 Look("", palette::kAccent, Glyph::kPadlock));
}
void BandLock1(Canvas& c, const Grounds& g) { BandLock(c, g, 0); }
void BandLock2(Canvas& c, const Grounds& g) { BandLock(c, g, 1); }
void BandLock3(Canvas& c, const Grounds& g) { BandLock(c, g, 2); }
void BandLock4(Canvas& c, const Grounds& g) { BandLock(c, g, 3); }
// Nothing is drawn here: the slot and scale must already be in the editor ground, and the image is
// the window cut out at this band's position. That way it matches the background around it
// exactly.
void Slider(Canvas& c, const Grounds& g, int b) { g.editor.CopyTo(c, L::kSliderX[b], L::kSliderY); }
void Slider1(Canvas& c, const Grounds& g) { Slider(c, g, 0); }
void Slider2(Canvas& c, const Grounds& g) { Slider(c, g, 1); }
void Slider3(Canvas& c, const Grounds& g) { Slider(c, g, 2); }
void Slider4(Canvas& c, const Grounds& g) { Slider(c, g, 3); }
void Thumb(Canvas& c, const Grounds&) { DrawThumb(c); }
// Look has no parameter for flat, so it is set afterwards.
void Arrow(Canvas& c, const Grounds& g) {
  ButtonLook look = Look("", palette::kAccent, Glyph::kArrowDown);
  look.flat = true;
  DrawCheckStrip(c, g.editor, {L::kArrowX[0], L::kArrowY}, L::kArrowFrame, look);
}
void ChannelLeft(Canvas& c, const Grounds& g) {
  DrawCheckStrip(c, g.editor, L::kChannelLeft, L::kChannelFrame, Look("LEFT"));
}
void ChannelRight(Canvas& c, const Grounds& g) {
  DrawCheckStrip(c, g.editor, L::kChannelRight, L::kChannelFrame, Look("RIGHT"));
}
void MasterReadout(Canvas& c, const Grounds&) { DrawMasterReadout(c); }
// The 2 is the number of frames, up and pressed, and must agree with the frames and width of the
// table row (2 * 42). The triangle points right in both copy labels, since the letters change
// places instead.
void CopyLeftToRight(Canvas& c, const Grounds& g) {
  DrawPushStrip(c, g.editor, L::kCopyLeftToRight, L::kCopyFrame, 2, Look("L \u25B8 R"));
}
void CopyRightToLeft(Canvas& c, const Grounds& g) {
  DrawPushStrip(c, g.editor, L::kCopyRightToLeft, L::kCopyFrame, 2, Look("R \u25B8 L"));
}
void Preset(Canvas& c, const Grounds& g, int n) {
  const char* labels[] = {"A", "B", "C"};
  DrawCheckStrip(c, g.editor, L::kPreset[n], L::kPresetFrame,
                 Look(labels[n], palette::kAccent, Glyph::kNone, 10.0));
}
void PresetA(Canvas& c, const Grounds& g) { Preset(c, g, 0); }
void PresetB(Canvas& c, const Grounds& g) { Preset(c, g, 1); }
void PresetC(Canvas& c, const Grounds& g) { Preset(c, g, 2); }
// One frame only, as for LOAD: the table row is a single button wide and holds no pressed picture.
void Save(Canvas& c, const Grounds& g) {
  DrawPushStrip(c, g.editor, L::kSave, L::kTitleButton, 1,
                Look("SAVE", palette::kAccent, Glyph::kNone, 6.0));
}
void Load(Canvas& c, const Grounds& g) {
  DrawPushStrip(c, g.editor, L::kLoad, L::kTitleButton, 1,
                Look("LOAD", palette::kAccent, Glyph::kNone, 6.0));
}
void SmallReadout(Canvas& c, const Grounds&) { DrawSmallReadout(c); }
void NameReadout(Canvas& c, const Grounds&) { DrawNameReadout(c); }
void Dot(Canvas& c, const Grounds&) { DrawKnobDot(c); }
// The mark is designed on a 30 x 28 grid, so at the table's size it is drawn at scale 1.
void Logo(Canvas& c, const Grounds&) { DrawLogoMark(c, 0, 0, c.width(), c.height()); }
// Everything but the one-pixel border scales with the canvas width, so the same function serves
// both icon sizes. At 32 the corner radius is about 5.3 and the mark is 25.6 x 23.9 at (3.2,
// 3.84); at 16 these halve. The factor 28 / 30 keeps the mark's proportions.
void Icon(Canvas& c, const Grounds&) {
  const double side = c.width();
  c.RoundedPath(0.5, 0.5, side - 1.0, side - 1.0, side / 6.0);
  c.SetColour(palette::kTitleBar);
  cairo_fill_preserve(c.cr());
  c.SetColour(palette::kFaceEdge);
  cairo_set_line_width(c.cr(), 1.0);
  cairo_stroke(c.cr());
  DrawLogoMark(c, side * 0.1, side * 0.12, side * 0.8, side * 0.8 * 28.0 / 30.0);
}

// Frame count of the rows that hold a pair of states. Their widths spell out the factor 2
// separately, so both have to change together.
constexpr int kTwo = 2;

// Width covers all frames side by side: 2 * 30 for BYPASS means two frames of 30. Ids are neither
// sorted nor contiguous (104 to 107 and 144 are absent, and 5 comes last), so find a row by
// comparing ids, never by using the id as an index. The slider ids run backwards, from 126 for
// band 4 to 129 for band 1. The icon row gives only its larger size.
const SkinResource kResources[] = {
    {101, Form::kBitmap, "editor_background.bmp", 513, 365, 1,
     "editor: title bar, display frame, four band strips with knob bodies and scales, bottom panel",
     Editor},
    {102, Form::kBitmap, "display_background.bmp", 491, 160, 1,
     "response display: plot with frequency and level grid, scales, toggle captions", Display},
    {103, Form::kBitmap, "display_toggle.bmp", 2 * 12, 12, kTwo, "display toggle lamp: off, on",
     Toggle},
    {108, Form::kPng, "logo_mark.png", 30, 28, 1, "logo mark: four band humps (alpha)", Logo},
    {109, Form::kBitmap, "bypass.bmp", 2 * 30, 16, kTwo, "BYPASS: off, on (red)", Bypass},
    {110, Form::kBitmap, "crossover_lock_12.bmp", 2 * 16, 16, kTwo,
     "chain link between bands 1 and 2", CrossoverLock12},
    {111, Form::kBitmap, "crossover_lock_23.bmp", 2 * 16, 16, kTwo,
     "chain link between bands 2 and 3", CrossoverLock23},
    {112, Form::kBitmap, "crossover_lock_34.bmp", 2 * 16, 16, kTwo,
     "chain link between bands 3 and 4", CrossoverLock34},
    {113, Form::kBitmap, "phase.bmp", 2 * 26, 14, kTwo, "polarity switch: normal, inverted", Phase},
    {114, Form::kBitmap, "link.bmp", 2 * 30, 24, kTwo, "LINK channels: off, on", Link},
    {115, Form::kBitmap, "active_1.bmp", 2 * 16, 14, kTwo, "band 1 on lamp: off, on", Active1},
    {116, Form::kBitmap, "active_2.bmp", 2 * 16, 14, kTwo, "band 2 on lamp: off, on", Active2},
    {117, Form::kBitmap, "active_3.bmp", 2 * 16, 14, kTwo, "band 3 on lamp: off, on", Active3},
    {118, Form::kBitmap, "active_4.bmp", 2 * 16, 14, kTwo, "band 4 on lamp: off, on", Active4},
    {119, Form::kBitmap, "mute_right.bmp", 2 * 22, 22, kTwo, "mute right channel: off, on",
     MuteRight},
    {120, Form::kBitmap, "mute_left.bmp", 2 * 22, 22, kTwo, "mute left channel: off, on", MuteLeft},
    {121, Form::kBitmap, "filter_kind.bmp", 5 * 13, 10, 5,
     "filter kind: empty, high pass, low pass, band pass, all pass", KindStrip},
    {122, Form::kBitmap, "band_lock_1.bmp", 2 * 16, 14, kTwo, "band 1 padlock: open, closed",
     BandLock1},
    {123, Form::kBitmap, "band_lock_2.bmp", 2 * 16, 14, kTwo, "band 2 padlock: open, closed",
     BandLock2},
    {124, Form::kBitmap, "band_lock_3.bmp", 2 * 16, 14, kTwo, "band 3 padlock: open, closed",
     BandLock3},
    {125, Form::kBitmap, "band_lock_4.bmp", 2 * 16, 14, kTwo, "band 4 padlock: open, closed",
     BandLock4},
    {126, Form::kBitmap, "slider_4.bmp", 21, 56, 1, "band 4 gain slider slot and scale", Slider4},
    {127, Form::kBitmap, "slider_3.bmp", 21, 56, 1, "band 3 gain slider slot and scale", Slider3},
    {128, Form::kBitmap, "slider_2.bmp", 21, 56, 1, "band 2 gain slider slot and scale", Slider2},
    {129, Form::kBitmap, "slider_1.bmp", 21, 56, 1, "band 1 gain slider slot and scale", Slider1},
    {130, Form::kPng, "slider_thumb.png", 15, 15, 1,
     "slider thumb: fader cap, centre line on row 7 (alpha)", Thumb},
    {131, Form::kBitmap, "prototype_arrow.bmp", 2 * 6, 6, kTwo,
     "prototype list arrow: closed, open", Arrow},
    {132, Form::kBitmap, "channel_left.bmp", 2 * 28, 20, kTwo, "LEFT channel: off, on",
     ChannelLeft},
    {133, Form::kBitmap, "channel_right.bmp", 2 * 28, 20, kTwo, "RIGHT channel: off, on",
     ChannelRight},
    {134, Form::kBitmap, "master_readout.bmp", 50, 30, 1, "master gain field with its caption",
     MasterReadout},
    {135, Form::kBitmap, "copy_left_to_right.bmp", 2 * 42, 12, kTwo, "copy L to R: up, pressed",
     CopyLeftToRight},
    {136, Form::kBitmap, "copy_right_to_left.bmp", 2 * 42, 12, kTwo, "copy R to L: up, pressed",
     CopyRightToLeft},
    {137, Form::kBitmap, "preset_a.bmp", 2 * 24, 26, kTwo, "preset A: off, on", PresetA},
    {138, Form::kBitmap, "preset_b.bmp", 2 * 24, 26, kTwo, "preset B: off, on", PresetB},
    {139, Form::kBitmap, "preset_c.bmp", 2 * 24, 26, kTwo, "preset C: off, on", PresetC},
    {140, Form::kBitmap, "save.bmp", 26, 20, 1, "SAVE setup (title bar)", Save},
    {141, Form::kBitmap, "load.bmp", 26, 20, 1, "LOAD setup (title bar)", Load},
    {142, Form::kBitmap, "readout_small.bmp", 17, 12, 1, "read-out field for numbers",
     SmallReadout},
    {143, Form::kBitmap, "readout_name.bmp", 33, 12, 1, "read-out field for the prototype name",
     NameReadout},
    {145, Form::kPng, "knob_dot.png", 7, 7, 1, "knob pointer dot (alpha)", Dot},
    {5, Form::kIcon, "trivo.ico", 32, 32, 1,
     "window class icon: logo mark on a dark tile, 32 and 16 pixels", Icon},
};

}  // namespace

// The array is static, so the pointer stays valid for the whole program. No end marker closes the
// table; use the count below.
const SkinResource* SkinResources() { return kResources; }
// Worked out from the array itself, so a new row is counted without further edits. It has to be
// done here, where the array type is known, as the pointer above carries no length.
std::size_t SkinResourceCount() { return sizeof kResources / sizeof kResources[0]; }

}  // namespace trivo::skins
