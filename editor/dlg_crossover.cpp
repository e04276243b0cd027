// The editor's construction and destruction: the window part, GDI+, every
// control in its fixed order with its initial state, the display, then the
// knobs, which save the background under them and so come last.
#include "editor/dlg_crossover.h"

#include "editor/delay_field.h"

#include "editor/button_frames.h"
#include "editor/editor_layout.h"
#include "editor/frequency_label.h"
#include "editor/prototype_names.h"
#include "editor/slope_list.h"
#include "engine/setter_texts.h"

namespace trivo {
namespace {

namespace layout = editor_layout;

// WS_CLIPCHILDREN keeps the window's own painting out of the areas its child controls cover, so
// redrawing the background does not wipe them.
constexpr platform::DWORD kEditorStyle = platform::WS_POPUP | platform::WS_CAPTION | platform::WS_SYSMENU |
                                      platform::WS_CLIPSIBLINGS | platform::WS_CLIPCHILDREN;
constexpr int kAlignNear = 0;
constexpr int kAlignCentre = 1;
constexpr int kReadoutHint = 5;                           // the band read-outs' text rendering hint
// The two limits are 30 and 330 degrees, so a knob sweeps 300 degrees and leaves a gap of 60.
constexpr double kKnobMinimumAngle = 0.5235987755982988;  // pi / 6
constexpr double kKnobMaximumAngle = 5.759586531581287;   // 11 pi / 6

// Any non-zero setting counts as checked, since CheckState reduces it to 1. The caller owns the
// button; the parent window is only where it is placed.
std::unique_ptr<ChkWnd> CheckButton(int bitmap, platform::HWND parent, layout::Point at, int checked) {
  auto button = std::make_unique<ChkWnd>(bitmap, parent, at.x, at.y);
  button->SetCheck(CheckState(checked));
  return button;
}

// The band lists' text font.
platform::HFONT ListFont() {
  // A positive height asks GDI for a character cell of 12 units, leading included. Each call
  // creates a new font, so no two lists are given the same handle.
  return platform::CreateFontA(12, 0, 0, 0, platform::FW_NORMAL, 0, 0, 0, platform::DEFAULT_CHARSET, 0, 0,
                            platform::PROOF_QUALITY, 0, "Verdana");
}

}  // namespace

// Builds the editor in one pass from the crossover's current settings. The steps depend on each
// other: GDI+ runs before the text lines exist, the unit flags and the sample rate are settled
// before the delay fields, and the display is made before its observer.
DlgCrossover::DlgCrossover(Crossover& crossover, HostModalNotice& host, platform::HWND hostWindow,
                           const platform::RECT& rect, double sampleRate)
    : BaseWnd(layout::kBackgroundBitmap, 0, kEditorStyle, hostWindow, rect.left, rect.top,
              rect.right, rect.bottom),
      crossover_(crossover),
      host_(host),
      presetSlots_(crossover, ui_, presetButtons_) {
  // Has to come before any control that draws through GDI+; the destructor shuts it down with the
  // same token after those controls are gone.
  platform::GdiplusStartup(&gdiplusToken_, &gdiplusInput_, nullptr);
  // 0 means samples, which agrees with CreateBandFields: it formats each delay in samples and
  // labels it "sam.".
  for (std::int32_t& unit : ui_.delayInMs) unit = 0;
  // Comes before the controls because CreateBandFields and the display's constructor both read
  // sampleRate_.
  UpdateSampleRate(sampleRate);
  CreateChannelControls();
  CreateBandButtons();
  CreateBandReadouts();
  CreateBandLists();
  CreateBandFields();
  display_ =
      std::make_unique<DisplayCrossover>(crossover_, window(),
                                         platform::RECT{layout::kDisplay[0], layout::kDisplay[1],
                                                     layout::kDisplay[2], layout::kDisplay[3]},
                                         sampleRate_);
  // The observer is built on a reference to the display, so the display must outlive it.
  displayObserver_ = std::make_unique<DisplayObserver>(*display_);
  CreateKnobs();
}

// Takes the parts down by hand instead of leaving them to the member destructors, which run only
// after this body and so after GdiplusShutdown.
DlgCrossover::~DlgCrossover() {
  if (knobs_) knobs_->Destroy();
  knobs_.reset();
  // The observer goes before the display it refers to.
  displayObserver_.reset();
  display_.reset();
  // Assigning an empty set releases the controls held by unique_ptr here, while GDI+ is still
  // running.
  controls_ = EditorControls();
  platform::GdiplusShutdown(gdiplusToken_);
}

// Bypass, link and the mute button of each channel are shown whichever channel is selected; only
// the master read-out depends on the current one.
void DlgCrossover::CreateChannelControls() {
  const CrossoverSettings& s = crossover_.settings();
  const ChannelSettings& current = s.channels[s.CurrentChannelIndex()];
  const platform::HWND self = window();
  EditorControls& c = controls_;

  c.bypass = CheckButton(layout::kBypassBitmap, self, layout::kBypass, s.bypass);
  for (int ch = 0; ch < kChannelCount; ++ch)
    c.muteAll[ch] =
        CheckButton(layout::kMuteAllBitmap[ch], self, layout::kMuteAll[ch], s.channels[ch].muteAll);
  // Exactly one channel button starts checked: index 1 checks the second, and any other index the
  // first.
  const int shown = s.CurrentChannelIndex() == 1 ? 1 : 0;
  for (int ch = 0; ch < kChannelCount; ++ch)
    c.channel[ch] =
        CheckButton(layout::kChannelBitmap[ch], self, layout::kChannel[ch], ch == shown ? 1 : 0);
  c.link = CheckButton(layout::kLinkBitmap, self, layout::kLink, s.linkChannels);

  c.masterReadout = std::make_unique<TextLineWndGDIP>(
      self, layout::kMasterTextAnchor.x, layout::kMasterTextAnchor.y, layout::kMasterReadout[0],
      layout::kMasterReadout[1], layout::kMasterReadout[2], layout::kMasterReadout[3],
      layout::kMasterReadoutBitmap, "", kAlignCentre, textColour_);
  c.masterReadout->SetFont("Verdana", 7, 1);
  c.masterReadout->SetText(true, "%.1f", current.masterGainDb);

  c.copyLeftToRight = std::make_unique<BtnWnd>(2, layout::kCopyBitmap[0], self, layout::kCopy[0].x,
                                               layout::kCopy[0].y);
  c.copyRightToLeft = std::make_unique<BtnWnd>(2, layout::kCopyBitmap[1], self, layout::kCopy[1].x,
                                               layout::kCopy[1].y);
  // The first preset button always starts checked, whatever the settings hold, and selectedPreset
  // below must name the same button. Nothing is loaded from a preset here.
  for (int p = 0; p < kPresetCount; ++p)
    c.preset[p] = CheckButton(layout::kPresetBitmap[p], self, layout::kPreset[p], p == 0 ? 1 : 0);
  ui_.selectedPreset = 0;
  c.load = std::make_unique<BtnWnd>(1, layout::kLoadBitmap, self, layout::kLoad.x, layout::kLoad.y);
  c.save = std::make_unique<BtnWnd>(1, layout::kSaveBitmap, self, layout::kSave.x, layout::kSave.y);
}

// Each loop makes one kind of control for all bands, so the child windows are created kind by
// kind, not band by band. The buttons start unchecked and take the channel's state in a later
// loop, when all of them exist.
void DlgCrossover::CreateBandButtons() {
  const platform::HWND self = window();
  EditorControls& c = controls_;
  for (int k = 0; k < kLockCount; ++k)
    c.crossoverLock[k] =
        CheckButton(layout::kCrossoverLockBitmap[k], self, layout::kCrossoverLock[k], 0);
  for (int b = 0; b < kBandCount; ++b)
    c.bands[b].phase =
        CheckButton(layout::kPhaseBitmap, self, {layout::kPhaseX[b], layout::kPhaseY}, 0);
  for (int b = 0; b < kBandCount; ++b)
    c.bands[b].active = CheckButton(layout::kActiveBitmap[b], self, layout::kActive[b], 0);
  for (int b = 0; b < kBandCount; ++b)
    c.bands[b].bandLock = CheckButton(layout::kBandLockBitmap[b], self, layout::kBandLock[b], 0);

  const ChannelSettings& current = crossover_.settings().channels[CurrentChannel()];
  for (int b = 0; b < kBandCount; ++b) {
    const int x = layout::kFilterKindX[b];
    // The constructor is given left, top, right and bottom, so the width and height are added to
    // the position.
    c.bands[b].filterKind =
        std::make_unique<MultiStateWnd>(self, x, layout::kFilterKindY, x + layout::kFilterKindWidth,
                                        layout::kFilterKindY + layout::kFilterKindHeight);
  }
  // Reads the state of the current channel only; the other channel's bands are not shown at this
  // point.
  for (int b = 0; b < kBandCount; ++b) {
    const BandSettings& band = current.bands[b];
    BandControls& bc = c.bands[b];
    bc.phase->SetCheck(CheckState(band.invertPhase));
    bc.active->SetCheck(CheckState(band.active));
    ShowFilterKind(b, band.filterKind);
    bc.bandLock->SetCheck(CheckState(band.bandLock));
    // The loop runs over bands but there are only kLockCount crossover locks, so the guard keeps
    // the index inside both lock arrays.
    if (b < kLockCount) c.crossoverLock[b]->SetCheck(CheckState(current.crossoverLock[b]));
  }

  for (int b = 0; b < kBandCount; ++b) {
    const int* track = layout::kGainTrack;
    // The track rectangle is the same for each band; only the band number, the x position and the
    // bitmap differ. The range is -18 to +18.
    c.bands[b].gainSlider = std::make_unique<ImageSlider>(
        b, self, layout::kGainSliderX[b], 0, 0, layout::kGainSliderWidth, layout::kGainSliderHeight,
        static_cast<platform::WORD>(layout::kGainSliderBitmap[b]), track[0], track[1], track[2],
        track[3], -18.0f, 18.0f);
  }
}

// Makes a read-out of the common height in the editor's text face and colour, from a width instead
// of a right edge. It comes back empty and undrawn: the caller sets the text and the rendering
// hint, then calls Draw, and owns the result.
std::unique_ptr<TextLineWndGDIP> DlgCrossover::SmallReadout(int x, int y, int width,
                                                            platform::WORD bitmap, int anchorX,
                                                            int anchorY, int alignment) {
  auto line = std::make_unique<TextLineWndGDIP>(window(), anchorX, anchorY, x, y, x + width,
                                                y + layout::kReadoutHeight, bitmap, "", alignment,
                                                textColour_);
  line->SetFont(textFontFace_, textFontSize_, 0);
  return line;
}

void DlgCrossover::CreateBandReadouts() {
  const ChannelSettings& current = crossover_.settings().channels[CurrentChannel()];
  const layout::Point anchor = layout::kSmallTextAnchor;
  for (int b = 0; b < kBandCount; ++b) {
    BandControls& bc = controls_.bands[b];
    // The gain read-outs sit in the same row as the frequency read-outs, hence kFreqReadoutY.
    bc.gainReadout =
        SmallReadout(layout::kGainReadoutX[b], layout::kFreqReadoutY, layout::kSmallReadoutWidth,
                     layout::kSmallReadoutBitmap, anchor.x, anchor.y, kAlignCentre);
    bc.gainReadout->SetText(false, "%.1f", current.bands[b].gainDb);
    // The hint is set before Draw because it governs how the glyphs are rendered; set afterwards
    // it would miss this first drawing.
    bc.gainReadout->SetTextRenderingHint(kReadoutHint);
    bc.gainReadout->Draw(true);
  }
  for (int b = 0; b < kBandCount; ++b) {
    BandControls& bc = controls_.bands[b];
    bc.lowFreqReadout =
        SmallReadout(layout::kLowFreqReadoutX[b], layout::kFreqReadoutY, layout::kSmallReadoutWidth,
                     layout::kSmallReadoutBitmap, anchor.x, anchor.y, kAlignCentre);
    bc.highFreqReadout = SmallReadout(layout::kHighFreqReadoutX[b], layout::kFreqReadoutY,
                                      layout::kSmallReadoutWidth, layout::kSmallReadoutBitmap,
                                      anchor.x, anchor.y, kAlignCentre);
    bc.lowFreqReadout->SetText(false, "%s", FormatFrequencyLabel(current.bands[b].lowFreq).text);
    bc.highFreqReadout->SetText(false, "%s", FormatFrequencyLabel(current.bands[b].highFreq).text);
    for (TextLineWndGDIP* line : {bc.lowFreqReadout.get(), bc.highFreqReadout.get()}) {
      line->SetTextRenderingHint(kReadoutHint);
      line->Draw(true);
    }
  }
}

std::unique_ptr<KVListBox> DlgCrossover::DropList(int x, int rows, int width) {
  auto list = std::make_unique<KVListBox>(x, rows, window(), width);
  return list;
}

// Goes kind by kind like CreateBandButtons: prototype lists, their arrows, the prototype names,
// slope lists, slope read-outs. The lists offer the choices, while the names and slope read-outs
// show what the current channel has selected.
void DlgCrossover::CreateBandLists() {
  const ChannelSettings& current = crossover_.settings().channels[CurrentChannel()];
  const platform::HWND self = window();
  for (int b = 0; b < kBandCount; ++b) {
    BandControls& bc = controls_.bands[b];
    bc.prototypeList =
        DropList(layout::kPrototypeListX[b], kPrototypeCount, layout::kPrototypeListWidth);
    // Row numbers double as prototype numbers, so the order of the rows must stay that of
    // LongPrototypeName.
    for (int row = 0; row < kPrototypeCount; ++row)
      bc.prototypeList->SetCellText(row, LongPrototypeName(row));
    bc.prototypeList->Paint(1);
    bc.prototypeList->SetFont(ListFont());
  }
  for (int b = 0; b < kBandCount; ++b)
    controls_.bands[b].prototypeArrow =
        CheckButton(layout::kPrototypeArrowBitmap, self,
                    {layout::kPrototypeArrowX[b], layout::kPrototypeArrowY}, 0);
  for (int b = 0; b < kBandCount; ++b) {
    BandControls& bc = controls_.bands[b];
    bc.prototypeName =
        SmallReadout(layout::kPrototypeNameX[b], layout::kNameRowY, layout::kPrototypeNameWidth,
                     layout::kPrototypeNameBitmap, layout::kPrototypeNameAnchor.x,
                     layout::kPrototypeNameAnchor.y, kAlignNear);
    ShowPrototypeName(b, current.bands[b].prototype);
    bc.prototypeName->SetTextRenderingHint(kReadoutHint);
    bc.prototypeName->Draw(true);
  }
  for (int b = 0; b < kBandCount; ++b) {
    BandControls& bc = controls_.bands[b];
    // Four rows are only a starting size. FillSlopeList sets the real number from the band's
    // prototype and resizes the window to match.
    bc.slopeList = DropList(layout::kSlopeListX[b], 4, kSlopeListWidth);
    FillSlopeList(b);
    bc.slopeList->SetFont(ListFont());
  }
  for (int b = 0; b < kBandCount; ++b) {
    BandControls& bc = controls_.bands[b];
    bc.slopeLine =
        SmallReadout(layout::kSlopeLineX[b], layout::kNameRowY, layout::kSmallReadoutWidth,
                     layout::kSmallReadoutBitmap, layout::kSmallTextAnchor.x,
                     layout::kSmallTextAnchor.y, kAlignCentre);
    char text[kSetterTextSize];
    FormatSlopeText(current.bands[b].slopeOrder, text);
    bc.slopeLine->SetText(false, "%s", text);
    bc.slopeLine->SetTextRenderingHint(kReadoutHint);
    bc.slopeLine->Draw(true);
  }
}

// Fields and labels both start in samples. They must agree with each other and with the cleared
// delayInMs flags, or a committed number would be read in the wrong unit.
void DlgCrossover::CreateBandFields() {
  const ChannelSettings& current = crossover_.settings().channels[CurrentChannel()];
  const platform::HWND self = window();
  for (int b = 0; b < kBandCount; ++b) {
    const int x = layout::kDelayFieldX[b];
    auto field = std::make_unique<EditBox>(textColour_, self, x, layout::kDelayRowY,
                                           x + layout::kDelayFieldWidth,
                                           layout::kDelayRowY + layout::kDelayRowHeight);
    // Five digits fit the field only in a narrow face.
    field->SetFont(kDelayFieldFace, textFontSize_, 0);
    // In samples the sample rate plays no part: the range is 0 to kMaxDelaySamples in steps of 1,
    // even when the rate is unusable.
    const DelayFieldRange range = DelayFieldRangeFor(false, sampleRate_);
    field->minimum = 0;
    field->maximum = range.maximum;
    field->step = range.step;
    // The string DelayFieldText returns lives until the end of this statement, so the pointer from
    // c_str() is valid during the call but must not be kept.
    field->SetText(false, "%s", DelayFieldText(current.bands[b].delaySamples, false, sampleRate_).c_str());
    field->SetTextRenderingHint(kReadoutHint);
    field->Draw(true);
    // Ownership moves to the controls last; `field` is null from here on.
    controls_.bands[b].delayField = std::move(field);
  }
  for (int b = 0; b < kBandCount; ++b) {
    const int x = layout::kDelayUnitX[b];
    auto label = std::make_unique<TextLineWndGDIP>(
        self, layout::kDelayUnitAnchor.x, layout::kDelayUnitAnchor.y, x, layout::kDelayRowY,
        x + layout::kDelayUnitWidth, layout::kDelayRowY + layout::kDelayRowHeight, 0, "sam.",
        kAlignCentre, textColour_);
    label->SetFont(textFontFace_, textFontSize_, 0);
    label->SetTextRenderingHint(kReadoutHint);
    label->Draw(true);
    controls_.bands[b].delayUnitLabel = std::move(label);
  }
}

// Makes two frequency knobs per band and one master knob, each given its range before its value.
// All draw against the editor's back buffer, which should already hold what lies under them.
void DlgCrossover::CreateKnobs() {
  knobs_ = std::make_unique<KnobSet>(window());
  const ChannelSettings& current = crossover_.settings().channels[CurrentChannel()];
  // Even ids are a band's low frequency and odd ids its high one: id 5 gives band 5 / 2 = 2 and,
  // being odd, highFreq.
  for (int id = 0; id < 2 * kBandCount; ++id) {
    const int x = layout::kBandKnobX[id];
    const platform::RECT square{x, layout::kBandKnobY, x + layout::kKnobSize,
                             layout::kBandKnobY + layout::kKnobSize};
    Knob* knob = knobs_->AddKnob(square, back_buffer(), kKnobMinimumAngle, kKnobMaximumAngle, id);
    // A knob that could not be added is skipped with its value, and the remaining ones are still
    // made.
    if (knob == nullptr) continue;
    knob->minimumValue = 5.0;
    knob->maximumValue = 22000.0;
    knob->defaultValue = 1000.0;
    // On a linear scale 5 to 1000 Hz would take only 4.5 % of the range, about 14 of the 300
    // degrees; a logarithmic one spreads the low frequencies out.
    knob->logarithmic = 1;
    const BandSettings& band = current.bands[id / 2];
    knobs_->SetValue(id, id % 2 == 0 ? band.lowFreq : band.highFreq);
  }
  const platform::RECT master{layout::kMasterKnob[0], layout::kMasterKnob[1], layout::kMasterKnob[2],
                           layout::kMasterKnob[3]};
  // The master knob shares the set with the band knobs and is addressed by id alone, so
  // kMasterKnobId must not fall within 0 to 2 x kBandCount - 1.
  Knob* knob = knobs_->AddKnob(master, back_buffer(), kKnobMinimumAngle, kKnobMaximumAngle,
                               layout::kMasterKnobId);
  if (knob != nullptr) {
    knob->minimumValue = -10.0;
    knob->maximumValue = 10.0;
    knob->defaultValue = 0.0;
    // Decibels are already logarithmic, so the scale is linear: 0 dB, the middle of -10 to 10,
    // belongs at 180 degrees.
    knob->logarithmic = 0;
    knobs_->SetValue(layout::kMasterKnobId, current.masterGainDb);
  }
}

// Fits a band's slope list to the slopes its current prototype offers, so it has to run again
// whenever that prototype changes. A band out of range or a list not yet made is ignored.
void DlgCrossover::FillSlopeList(int band) {
  if (band < 0 || band >= kBandCount) return;
  KVListBox* list = controls_.bands[band].slopeList.get();
  if (list == nullptr) return;
  const SlopeRows rows = SlopeRowsOf(Band(band).prototype);
  // A prototype without slope rows leaves the list's rows and size as they were; it is only
  // repainted.
  if (rows.count > 0) {
    // The row count is set before the texts so that each row written below exists.
    list->SetRowCount(rows.count, 0);
    for (int row = 0; row < rows.count; ++row) list->SetCellText(row, rows.rows[row].text);
    platform::RECT at{0, 0, 0, 0};
    platform::GetWindowRect(list->window(), &at);
    platform::POINT corner{at.left, at.top};
    // GetWindowRect reports screen coordinates, but MoveWindow places a child in its parent's
    // client area. Without this conversion the list would jump by the editor's own position on the
    // screen.
    platform::ScreenToClient(window(), &corner);
    // The top left corner stays and only the size changes: 6 rows of 14 pixels, for instance, make
    // the list 84 pixels high.
    platform::MoveWindow(list->window(), corner.x, corner.y, list->ColumnWidth(0),
                      list->row_height() * rows.count, platform::TRUE);
  }
  list->Paint(1);
}

}  // namespace trivo
