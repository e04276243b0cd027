/*
 * Passes each changed setting to the editor's controls and, where the graph is concerned, on to
 * the display's own observer. Simple check buttons are set here directly, while values that need
 * formatting or touch several controls go through DlgCrossover's Show methods. Those methods often
 * read the stored settings again, so a setter must store its value before it notifies. Controls
 * and the display may be absent, and their share of the update is then skipped.
 */
#include "editor/editor_observer.h"

#include "editor/button_frames.h"
#include "editor/dlg_crossover.h"
#include "engine/setter_texts.h"

namespace trivo {
namespace {

// DlgCrossover's per-band Show methods index their arrays without a check, so a band number has to
// pass this test first.
bool ValidBand(int band) { return band >= 0 && band < kBandCount; }

}  // namespace

// The editor keeps ownership. The pointer is fetched anew for each call and is null while there is
// no display observer.
SettingsObserver* EditorObserver::Display() const { return editor_.displayObserver_.get(); }

void EditorObserver::ShowBypass(int on) {
  if (editor_.controls_.bypass) editor_.controls_.bypass->SetCheck(CheckState(on));
}

void EditorObserver::ShowLink(int on) {
  if (editor_.controls_.link) editor_.controls_.link->SetCheck(CheckState(on));
}

// RefreshChannelControls reads CurrentChannel(), not this argument, so the new channel must
// already be current when this is called.
void EditorObserver::ShowChannel(int channel) {
  editor_.ShowChannelButtons(channel);
  editor_.RefreshChannelControls();
  if (SettingsObserver* display = Display()) display->ShowChannel(channel);
}

// Each channel has its own button, so the update applies whichever channel is being shown.
void EditorObserver::ShowMuteAll(int channel, int on) {
  if (channel < 0 || channel >= kChannelCount) return;
  if (ChkWnd* button = editor_.controls_.muteAll[channel].get()) button->SetCheck(CheckState(on));
}

// The setter's text is ignored; the read-out is formatted from the number.
void EditorObserver::ShowMasterGain(double gainDb, const char*) { editor_.ShowMasterGain(gainDb); }

void EditorObserver::ShowBandGain(int band, double gainDb, const char*) {
  if (ValidBand(band)) editor_.ShowGain(band, gainDb);
}

void EditorObserver::ShowFrequency(int band, BandEdge edge, double hz) {
  if (ValidBand(band)) editor_.ShowFrequency(band, edge, hz);
}

void EditorObserver::ShowPrototype(int band, int prototype) {
  if (!ValidBand(band)) return;
  editor_.FillSlopeList(band);
  editor_.ShowPrototypeName(band, prototype);
}

void EditorObserver::ShowFilterKind(int band, int kind) {
  if (ValidBand(band)) editor_.ShowFilterKind(band, kind);
}

void EditorObserver::ShowSlope(int band, const char* text) {
  if (!ValidBand(band)) return;
  // The text goes through "%s" so that a percent sign in it is not read as a format.
  if (TextLineWndGDIP* line = editor_.controls_.bands[band].slopeLine.get())
    line->SetText(true, "%s", text);
}

// A band out of range answers false, which means samples.
bool EditorObserver::DelayShownInMs(int band) const {
  return ValidBand(band) && editor_.ui_.delayInMs[band] != 0;
}

void EditorObserver::ShowDelay(int band, const char*) {
  // Formatted at the editor's rate, which a rate change reaches before the
  // engine's: a delay kept in milliseconds shows its time at the new rate.
  if (ValidBand(band)) editor_.ShowDelay(band);
}

void EditorObserver::ShowInvertPhase(int band, int on) {
  if (!ValidBand(band)) return;
  if (ChkWnd* button = editor_.controls_.bands[band].phase.get()) button->SetCheck(CheckState(on));
}

void EditorObserver::ShowBandLock(int band, int on) {
  if (ValidBand(band)) editor_.ShowBandLock(band, on);
}

void EditorObserver::ShowBandActive(int band, int on) {
  if (!ValidBand(band)) return;
  if (ChkWnd* button = editor_.controls_.bands[band].active.get()) button->SetCheck(CheckState(on));
  if (SettingsObserver* display = Display()) display->ShowBandActive(band, on);
}

// Locks are numbered from 1 here but stored from 0: lock 2, between bands 2 and 3, is
// crossoverLock[1].
void EditorObserver::ShowCrossoverLock(int lock, int on) {
  if (lock < 1 || lock > kLockCount) return;
  if (ChkWnd* button = editor_.controls_.crossoverLock[lock - 1].get())
    button->SetCheck(CheckState(on));
}

void EditorObserver::MoveMarkerLevels() {
  if (SettingsObserver* display = Display()) display->MoveMarkerLevels();
}

// Channel, band and kind are handed on unchecked, so their ranges are left to the display.
void EditorObserver::HideMarkersByKind(int channel, int band, int kind) {
  if (SettingsObserver* display = Display()) display->HideMarkersByKind(channel, band, kind);
}

void EditorObserver::RefreshResponse() {
  if (SettingsObserver* display = Display()) display->RefreshResponse();
}

void EditorObserver::RedrawGraph() {
  if (SettingsObserver* display = Display()) display->RedrawGraph();
}

void EditorObserver::RedrawSpectrum() {
  if (SettingsObserver* display = Display()) display->RedrawSpectrum();
}

}  // namespace trivo
