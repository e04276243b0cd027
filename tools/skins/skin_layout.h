// Where the editor and the display put their controls (client pixels), and
// the sizes the skin gives the controls so that they fit those positions.
#pragma once

namespace trivo::skins::layout {

struct Point {
  int x, y;
};
struct Size {
  int w, h;
};

constexpr Size kEditor{513, 365};
constexpr Size kDisplay{491, 160};
constexpr Point kDisplayAt{11, 22};
constexpr int kTitleBarHeight = 21;  // rows 0..20; the display starts at 22

// Band strips: four panels under the display, one per band.
constexpr int kStripLeft[4] = {11, 135, 260, 384};
constexpr int kStripRight[4] = {131, 256, 380, 503};  // outside
constexpr int kStripTop = 184;
constexpr int kStripBottom = 316;  // outside
// The panel of the channel, copy, preset, master and bypass controls.
constexpr int kBottomTop = 318;
constexpr int kBottomBottom = 362;  // outside

// Knobs: 28 x 28 squares; the pointer dot runs on a circle of radius 10.
constexpr int kKnobSide = 28;
constexpr int kKnobDotRadius = 10;
constexpr int kKnobLowX[4] = {23, 147, 272, 395};
constexpr int kKnobHighX[4] = {87, 211, 336, 459};
constexpr int kKnobY = 197;
constexpr Point kMasterKnob{387, 322};

// Gain sliders: windows of 21 x 56 with the thumb travelling x 9..12, y 8..49.
constexpr int kSliderX[4] = {59, 183, 308, 431};
constexpr int kSliderY = 184;
constexpr Size kSlider{21, 56};
constexpr int kTrackLeft = 9, kTrackTop = 8, kTrackRight = 12, kTrackBottom = 49;

// Read-outs and fields of a band strip.
constexpr int kLowReadoutX[4] = {26, 150, 275, 398};
constexpr int kGainReadoutX[4] = {61, 185, 310, 433};
constexpr int kHighReadoutX[4] = {96, 220, 345, 468};
constexpr int kReadoutY = 242;
constexpr Size kReadout{17, 12};
constexpr int kNameX[4] = {25, 149, 274, 397};
constexpr int kSlopeX[4] = {61, 185, 310, 433};
constexpr int kLineY = 260;
constexpr Size kName{33, 12};
constexpr int kDelayX[4] = {83, 207, 332, 455};
constexpr int kDelayY = 262;
constexpr int kDelayWidth = 18;
constexpr int kUnitWidth = 22;
constexpr int kDelayHeight = 10;
constexpr int kArrowX[4] = {19, 143, 268, 391};
constexpr int kArrowY = 264;
constexpr int kPhaseX[4] = {17, 141, 266, 389};  // also the filter kind selectors
constexpr int kPhaseY = 291;
constexpr int kSelectorY = 277;
constexpr Size kSelector{13, 10};
constexpr Point kActive[4] = {{111, 274}, {234, 274}, {360, 274}, {483, 273}};
constexpr Point kBandLock[4] = {{111, 291}, {234, 291}, {360, 291}, {482, 290}};
constexpr Point kCrossoverLock[3] = {{123, 187}, {248, 187}, {374, 187}};

// The bottom row.
constexpr Point kChannelLeft{13, 333};
constexpr Point kLink{52, 331};
constexpr Point kChannelRight{93, 333};
constexpr Point kMuteLeft{123, 332};
constexpr Point kMuteRight{147, 332};
constexpr Point kCopyLeftToRight{191, 337};
constexpr Point kCopyRightToLeft{237, 337};
constexpr Point kPreset[3] = {{284, 330}, {311, 330}, {337, 330}};
constexpr Point kMasterReadout{418, 328};
constexpr Size kMasterReadoutSize{50, 30};
constexpr Point kBypass{472, 338};
constexpr Point kLoad{446, 0};
constexpr Point kSave{474, 0};

// Frame sizes of the buttons (each bitmap holds two frames side by side,
// the title-bar buttons one).
constexpr Size kBypassFrame{30, 16};
constexpr Size kCrossoverLockFrame{16, 16};
constexpr Size kPhaseFrame{26, 14};
constexpr Size kLinkFrame{30, 24};
constexpr Size kActiveFrame{16, 14};
constexpr Size kBandLockFrame{16, 14};
constexpr Size kMuteFrame{22, 22};
constexpr Size kArrowFrame{6, 6};
constexpr Size kChannelFrame{28, 20};
constexpr Size kCopyFrame{42, 12};
constexpr Size kPresetFrame{24, 26};
constexpr Size kTitleButton{26, 20};

// The display's toggles (all one bitmap) and its plot.
constexpr Size kToggleFrame{12, 12};
constexpr Point kToggleSpectrum{476, 36};
constexpr Point kToggleFill{476, 57};
constexpr Point kToggleTotal{476, 98};
constexpr Point kToggleBands{476, 119};
constexpr Point kToggleShow{431, 146};
constexpr int kPlotLeft = 21, kPlotTop = 22, kPlotRight = 469, kPlotBottom = 142;  // outside
constexpr int kGraphFrameLeft = 19, kGraphFrameTop = 20, kGraphFrameRight = 471,
              kGraphFrameBottom = 144;
constexpr int kReadoutTextRight = 254;  // the marker read-out runs (4, 146)-(254, 160)

}  // namespace trivo::skins::layout
