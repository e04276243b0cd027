// Where the editor's controls sit: client coordinates of the 513 x 365
// background (bitmap 101), per-band rows given for bands 1..4, and the
// resource ids of their artwork.
#pragma once

namespace trivo::editor_layout {

// Fixes at compile time the position, size and bitmap id of the editor's controls, so a control is
// moved by editing its numbers here. Arrays of four are indexed by zero-based band, so index 0 is
// band 1, and a control's bitmap, x and y entries must keep the same order. Rows that share a y
// store only their x values.
constexpr int kBackgroundBitmap = 101;
constexpr int kDisplayBitmap = 102;
constexpr int kClientWidth = 513;
constexpr int kClientHeight = 365;

struct Point {
  int x;
  int y;
};

// Channel-wide buttons.
constexpr int kBypassBitmap = 109;
constexpr Point kBypass{472, 338};
// Left comes first, as in kMuteAll, although its id is the higher one; sorting the ids would swap
// the two buttons' artwork.
constexpr int kMuteAllBitmap[2] = {120, 119};
constexpr Point kMuteAll[2] = {{123, 332}, {147, 332}};
constexpr int kChannelBitmap[2] = {132, 133};
constexpr Point kChannel[2] = {{13, 333}, {93, 333}};
constexpr int kLinkBitmap = 114;
constexpr Point kLink{52, 331};
constexpr int kMasterReadoutBitmap = 134;
constexpr int kMasterReadout[4] = {418, 328, 468, 358};
constexpr Point kMasterTextAnchor{24, 7};
constexpr int kCopyBitmap[2] = {135, 136};
constexpr Point kCopy[2] = {{191, 337}, {237, 337}};
constexpr int kPresetBitmap[3] = {137, 138, 139};
constexpr Point kPreset[3] = {{284, 330}, {311, 330}, {337, 330}};
constexpr int kLoadBitmap = 141;
constexpr Point kLoad{446, 0};
constexpr int kSaveBitmap = 140;
constexpr Point kSave{474, 0};

// Crossover locks between bands 1-2, 2-3, 3-4.
constexpr int kCrossoverLockBitmap[3] = {110, 111, 112};
constexpr Point kCrossoverLock[3] = {{123, 187}, {248, 187}, {374, 187}};

// Band rows.
constexpr int kPhaseBitmap = 113;
// The band columns are not evenly spaced: these steps are 124, 125 and 123 pixels, so an x cannot
// be computed from a band number and one pitch.
constexpr int kPhaseX[4] = {17, 141, 266, 389};
constexpr int kPhaseY = 291;
constexpr int kActiveBitmap[4] = {115, 116, 117, 118};
// Whole points rather than a shared y, because band 4 sits one pixel higher (273 against 274).
constexpr Point kActive[4] = {{111, 274}, {234, 274}, {360, 274}, {483, 273}};
constexpr int kBandLockBitmap[4] = {122, 123, 124, 125};
constexpr Point kBandLock[4] = {{111, 291}, {234, 291}, {360, 291}, {482, 290}};
constexpr int kFilterKindX[4] = {17, 141, 266, 389};
constexpr int kFilterKindY = 277;
constexpr int kFilterKindWidth = 13;
constexpr int kFilterKindHeight = 10;

// The ids run downward from band 1 to band 4.
constexpr int kGainSliderBitmap[4] = {129, 128, 127, 126};
constexpr int kGainSliderX[4] = {59, 183, 308, 431};
constexpr int kGainSliderWidth = 21;
constexpr int kGainSliderHeight = 56;
constexpr int kGainTrack[4] = {9, 8, 12, 49};

constexpr int kSmallReadoutBitmap = 142;  // 17 x 12 read-outs
constexpr int kSmallReadoutWidth = 17;
constexpr int kReadoutHeight = 12;
constexpr Point kSmallTextAnchor{9, 3};
constexpr int kGainReadoutX[4] = {61, 185, 310, 433};
constexpr int kFreqReadoutY = 242;
constexpr int kLowFreqReadoutX[4] = {26, 150, 275, 398};
constexpr int kHighFreqReadoutX[4] = {96, 220, 345, 468};

constexpr int kPrototypeListX[4] = {18, 142, 267, 390};
constexpr int kPrototypeListWidth = 80;
constexpr int kPrototypeArrowBitmap = 131;
constexpr int kPrototypeArrowX[4] = {19, 143, 268, 391};
constexpr int kPrototypeArrowY = 264;
constexpr int kPrototypeNameBitmap = 143;
constexpr int kPrototypeNameX[4] = {25, 149, 274, 397};
constexpr int kPrototypeNameWidth = 33;
constexpr Point kPrototypeNameAnchor{0, 3};
constexpr int kNameRowY = 260;

constexpr int kSlopeListX[4] = {62, 186, 311, 434};
constexpr int kSlopeLineX[4] = {61, 185, 310, 433};

constexpr int kDelayFieldX[4] = {83, 207, 332, 455};
constexpr int kDelayFieldWidth = 18;
constexpr int kDelayRowY = 262;
constexpr int kDelayRowHeight = 10;
// Each x is the delay field's x plus its width, for band 1 83 + 18 = 101, so moving or widening
// the field means changing this row too.
constexpr int kDelayUnitX[4] = {101, 225, 350, 473};
constexpr int kDelayUnitWidth = 22;
constexpr Point kDelayUnitAnchor{11, 1};

constexpr int kDisplay[4] = {11, 22, 502, 182};

// Knobs: ids 0..7 are band b's f1 (2b) and f2 (2b + 1), id 8 the master.
constexpr int kBandKnobX[8] = {23, 87, 147, 211, 272, 336, 395, 459};
constexpr int kBandKnobY = 197;
constexpr int kKnobSize = 28;
// Left, top, right and bottom edges, not a width and height: 415 - 387 and 350 - 322 both give
// kKnobSize, 28.
constexpr int kMasterKnob[4] = {387, 322, 415, 350};
constexpr int kMasterKnobId = 8;

}  // namespace trivo::editor_layout
