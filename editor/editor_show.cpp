// Showing settings in the editor's controls: the pieces the observer uses
// for one changed value, and the operations that bring every control of the
// current channel up to date at once.
#include "editor/button_frames.h"
#include "editor/delay_field.h"
#include "editor/dlg_crossover.h"
#include "editor/editor_layout.h"
#include "editor/frequency_label.h"
#include "editor/prototype_names.h"
#include "editor/sample_count.h"
#include "engine/setter_texts.h"

namespace trivo {

// A missing button reads as unchecked. The slot is not checked here; PresetSlots validates it
// before asking.
bool DlgCrossover::PresetButtonFrames::IsChecked(int slot) const {
  const ChkWnd* button = controls_.preset[slot].get();
  return button != nullptr && ShowsChecked(*button);
}

void DlgCrossover::PresetButtonFrames::ShowChecked(int slot, bool checked) {
  if (ChkWnd* button = controls_.preset[slot].get()) ShowButtonChecked(*button, checked);
}

// Answers for the current channel only, and only the exact value 1 counts as locked.
bool DlgCrossover::BandLocked(int band) const {
  return crossover_.settings().channels[CurrentChannel()].bands[band].bandLock == 1;
}

void DlgCrossover::RefreshResponse() {
  if (display_) display_->RecomputeResponse();
}

// Both buttons are set on every call, so the pair cannot end up with two lit. A channel that
// matches neither would leave both unlit.
void DlgCrossover::ShowChannelButtons(int channel) {
  for (int ch = 0; ch < kChannelCount; ++ch)
    if (ChkWnd* button = controls_.channel[ch].get()) ShowButtonChecked(*button, ch == channel);
}

// Brings the unit label, the field's limits and its number into line with the band's chosen unit.
// The count comes from Band(band), so a new delay must be stored before this runs.
void DlgCrossover::ShowDelay(int band) {
  BandControls& bc = controls_.bands[band];
  const bool inMs = ui_.delayInMs[band] != 0;
  if (bc.delayUnitLabel) bc.delayUnitLabel->SetText(true, "%s", inMs ? "ms" : "sam.");
  EditBox* field = bc.delayField.get();
  if (field == nullptr) return;
  const DelayFieldRange range = DelayFieldRangeFor(inMs, sampleRate_);
  // Limits, step and number format are replaced before ShowNumber, so the new number never meets
  // the previous unit's range.
  field->minimum = 0;
  field->maximum = range.maximum;
  field->step = range.step;
  std::snprintf(field->number_format, sizeof field->number_format, "%s", range.numberFormat);
  const int samples = Band(band).delaySamples;
  // 441 samples at 44100 Hz give 441 * 1000.0 / 44100 = 10 ms. Without a usable rate the plain
  // sample count is passed instead, which avoids dividing by it.
  const double number = inMs && UsableSampleRate(sampleRate_) ? samples * 1000.0 / sampleRate_ : samples;
  field->ShowNumber(number, DelayFieldText(samples, inMs, sampleRate_).c_str());
}

void DlgCrossover::ShowMasterGain(double gainDb) {
  if (controls_.masterReadout) controls_.masterReadout->SetText(true, "%.1f", gainDb);
  if (knobs_) knobs_->SetValue(editor_layout::kMasterKnobId, gainDb);
}

void DlgCrossover::ShowGain(int band, double gainDb) {
  BandControls& bc = controls_.bands[band];
  if (bc.gainReadout) bc.gainReadout->SetText(true, "%.1f", gainDb);
  if (bc.gainSlider) bc.gainSlider->SetValue(static_cast<float>(gainDb));
}

void DlgCrossover::ShowFrequency(int band, BandEdge edge, double hz) {
  BandControls& bc = controls_.bands[band];
  TextLineWndGDIP* readout =
      edge == BandEdge::kLow ? bc.lowFreqReadout.get() : bc.highFreqReadout.get();
  // The label is a temporary that lives until the end of this statement, so its text is valid for
  // the call but must not be kept as a pointer.
  if (readout) readout->SetText(true, "%s", FormatFrequencyLabel(hz).text);
  // The knob gets the unrounded frequency, while the read-out is shortened: 1550 Hz reads "1.6k".
  // The high edge of band index 2 is knob 5.
  if (knobs_) knobs_->SetValue(2 * band + (edge == BandEdge::kLow ? 0 : 1), hz);
}

void DlgCrossover::ShowPrototypeName(int band, int prototype) {
  // A prototype outside the enumeration has no name: the line keeps its text.
  const char* name = ShortPrototypeName(prototype);
  TextLineWndGDIP* line = controls_.bands[band].prototypeName.get();
  if (line != nullptr && name != nullptr) line->SetText(true, "%s", name);
}

void DlgCrossover::ShowFilterKind(int band, int kind) {
  MultiStateWnd* selector = controls_.bands[band].filterKind.get();
  if (selector == nullptr || kind < 0 || kind >= MultiStateWnd::kFrameCount) return;
  // An unchanged kind returns early and saves a redraw.
  if (selector->current_frame() == kind) return;
  selector->set_current_frame(kind);
  selector->Redraw(1);
}

void DlgCrossover::ShowBandLock(int band, int on) {
  BandControls& bc = controls_.bands[band];
  if (bc.bandLock) bc.bandLock->SetCheck(CheckState(on));
  // A locked band's delay field cannot be edited, so the two controls have to change together.
  if (bc.delayField) bc.delayField->editable = on != 0 ? 0 : 1;
}

// Rebuilds the per-channel controls from the stored settings of the current channel, without
// calling a setter. Bypass, link, mute-all, channel and preset buttons are left alone, and the
// response is not recomputed; callers that need those handle them separately.
void DlgCrossover::RefreshChannelControls() {
  const ChannelSettings& channel = crossover_.settings().channels[CurrentChannel()];
  ShowMasterGain(channel.masterGainDb);
  for (int k = 0; k < kLockCount; ++k)
    if (controls_.crossoverLock[k])
      controls_.crossoverLock[k]->SetCheck(CheckState(channel.crossoverLock[k]));

  for (int b = 0; b < kBandCount; ++b) {
    const BandSettings& band = channel.bands[b];
    BandControls& bc = controls_.bands[b];
    ShowGain(b, band.gainDb);
    if (bc.lowFreqReadout)
      bc.lowFreqReadout->SetText(true, "%s", FormatFrequencyLabel(band.lowFreq).text);
    if (bc.highFreqReadout)
      bc.highFreqReadout->SetText(true, "%s", FormatFrequencyLabel(band.highFreq).text);
    FillSlopeList(b);
    ShowPrototypeName(b, band.prototype);
    ShowFilterKind(b, band.filterKind);
    // The unit may have come with a load: range, step and text follow it.
    ShowDelay(b);
    if (bc.delayField) bc.delayField->editable = band.bandLock != 0 ? 0 : 1;
    if (bc.phase) bc.phase->SetCheck(CheckState(band.invertPhase));
    if (bc.active) bc.active->SetCheck(CheckState(band.active));
    if (bc.bandLock) bc.bandLock->SetCheck(CheckState(band.bandLock));
    // The display keeps its own view of which bands are active, so it is told for every band as
    // well.
    if (displayObserver_) displayObserver_->ShowBandActive(b, band.active);
    if (bc.slopeLine) {
      char text[kSetterTextSize];
      FormatSlopeText(band.slopeOrder, text);
      bc.slopeLine->SetText(true, "%s", text);
    }
    if (knobs_) {
      // Same knob numbering as ShowFrequency: band index 3 sets knobs 6 and 7.
      knobs_->SetValue(2 * b, band.lowFreq);
      knobs_->SetValue(2 * b + 1, band.highFreq);
    }
  }
}

void DlgCrossover::UpdateSampleRate(double rate) {
  // The old rate is saved before it is overwritten, because converting a delay needs both. The new
  // rate is in place before SetDelay runs, so a delay shown from within the setter is already
  // formatted at that rate.
  const double previous = sampleRate_;
  sampleRate_ = rate;
  for (int b = 0; b < kBandCount; ++b) {
    // A delay shown in samples keeps its count, so its time changes with the rate.
    if (ui_.delayInMs[b] == 0) continue;
    // A delay shown in milliseconds keeps its time in both channels, from
    // the exact count (the text shown is rounded).
    for (int ch = 0; ch < kChannelCount; ++ch) {
      const int samples = crossover_.settings().channels[ch].bands[b].delaySamples;
      // A 10 ms delay of 441 samples at 44100 Hz becomes 480 samples at 48000 Hz.
      crossover_.SetDelay(ch, b, DelayKeptInTime(samples, previous, rate), kAlone);
    }
    // Called even if no count changed, since the field's range also depends on the rate.
    ShowDelay(b);
  }
  if (display_) display_->SetDisplaySampleRate(rate);
}

// Only lights the button and records the slot; no preset is stored or recalled.
void DlgCrossover::SelectPresetButton(int slot) { presetSlots_.SelectPresetButton(slot); }

}  // namespace trivo
