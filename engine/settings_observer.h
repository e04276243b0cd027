// What the setters show outside the settings: the editor's controls and the
// response and spectrum display. The editor and the display implement it; the
// engine calls it only through Crossover's setters.
//
// Thread: the caller of the setter (the host's parameter thread or the
// editor's window thread), never the processing thread. Band indices are
// 0..3, lock numbers 1..3 (lock k joins bands k and k+1, counted from 1).
// Unless a method says otherwise, a setter calls it only when the changed
// channel is the current one.
#pragma once

namespace trivo {

// Which crossover frequency of a band a frequency control shows.
enum class BandEdge { kLow, kHigh };

class SettingsObserver {
 public:
  virtual ~SettingsObserver() = default;

  // Instance-wide buttons.
  virtual void ShowBypass(int /*on*/) {}
  virtual void ShowLink(int /*on*/) {}
  // The current channel changed: the channel buttons and every band control
  // now show channel `channel` (0..1).
  virtual void ShowChannel(int /*channel*/) {}
  // Each channel's mute-all button shows its own channel: called for either
  // channel, current or not.
  virtual void ShowMuteAll(int /*channel*/, int /*on*/) {}
  // Master knob and its read-out ("%.1f").
  virtual void ShowMasterGain(double /*gainDb*/, const char* /*text*/) {}
  // Band gain slider and its read-out ("%.1f").
  virtual void ShowBandGain(int /*band*/, double /*gainDb*/, const char* /*text*/) {}
  // A crossover knob and its read-out.
  virtual void ShowFrequency(int /*band*/, BandEdge /*edge*/, double /*hz*/) {}
  // The band's slope choices and the prototype's short name.
  virtual void ShowPrototype(int /*band*/, int /*prototype*/) {}
  // The band's filter kind indicator.
  virtual void ShowFilterKind(int /*band*/, int /*kind*/) {}
  // The band's slope read-out (dB/oct, "%d").
  virtual void ShowSlope(int /*band*/, const char* /*text*/) {}
  // Whether the band's delay field shows milliseconds (else samples); the
  // editor's per-band choice.
  virtual bool DelayShownInMs(int /*band*/) const { return false; }
  // The band's delay field, already formatted in its unit.
  virtual void ShowDelay(int /*band*/, const char* /*text*/) {}
  virtual void ShowInvertPhase(int /*band*/, int /*on*/) {}
  // The band lock button; the delay field is editable only while it is off.
  virtual void ShowBandLock(int /*band*/, int /*on*/) {}
  // The band's active button and its response curve.
  virtual void ShowBandActive(int /*band*/, int /*on*/) {}
  virtual void ShowCrossoverLock(int /*lock*/, int /*on*/) {}
  // The master gain moved the level of every band's crossover markers.
  virtual void MoveMarkerLevels() {}
  // The band's filter kind decides which of its two markers the graph uses.
  virtual void HideMarkersByKind(int /*channel*/, int /*band*/, int /*kind*/) {}
  // Recompute and repaint the response curves (after a setter result above 0).
  virtual void RefreshResponse() {}
  // Redraw the graph as it is (markers and curves after a kind or lock change).
  virtual void RedrawGraph() {}
  // Redraw the spectrum analyser; called only while the effect is not running.
  virtual void RedrawSpectrum() {}
};

}  // namespace trivo
