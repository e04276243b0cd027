// Recorders for the crossover's two outward seams: what the host hears
// (notices, brackets, slope lists) and what the editor and display are shown.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/crossover.h"
#include "engine/host_port.h"
#include "engine/settings_observer.h"

namespace trivo::crossover_test {

// Host events as short words: "29:8" a notice for index 8, "30:2" the slope
// list of prototype 2, "131" and "132" the critical-change bracket.
class HostEventRecorder : public HostPort {
 public:
  void ParameterChanged(std::int32_t index) override;
  void BeginCriticalChange() override;
  void EndCriticalChange() override;
  void SlopeListChanged(std::int32_t prototype) override;

  std::vector<std::string> events;
  int openBrackets = 0;           // bracket depth now
  int deepestBracket = 0;         // deepest nesting seen
  std::function<void()> onBegin;  // runs after a bracket opens
  std::function<void()> onEnd;    // runs before a bracket closes

  // The notices and slope lists only, in order, without the brackets.
  std::vector<std::string> Notices() const;
  int BracketPairs() const;
  void Clear() { events.clear(); }
};

// Observer calls as short words, e.g. "gain 1 3.0" or "refresh".
class ObserverRecorder : public SettingsObserver {
 public:
  void ShowBypass(int on) override;
  void ShowLink(int on) override;
  void ShowChannel(int channel) override;
  void ShowMuteAll(int channel, int on) override;
  void ShowMasterGain(double gainDb, const char* text) override;
  void ShowBandGain(int band, double gainDb, const char* text) override;
  void ShowFrequency(int band, BandEdge edge, double hz) override;
  void ShowPrototype(int band, int prototype) override;
  void ShowFilterKind(int band, int kind) override;
  void ShowSlope(int band, const char* text) override;
  bool DelayShownInMs(int band) const override;
  void ShowDelay(int band, const char* text) override;
  void ShowInvertPhase(int band, int on) override;
  void ShowBandLock(int band, int on) override;
  void ShowBandActive(int band, int on) override;
  void ShowCrossoverLock(int lock, int on) override;
  void MoveMarkerLevels() override;
  void HideMarkersByKind(int channel, int band, int kind) override;
  void RefreshResponse() override;
  void RedrawGraph() override;
  void RedrawSpectrum() override;

  std::vector<std::string> events;
  bool delayInMs[4] = {false, false, false, false};
  int Count(const std::string& word) const;
  void Clear() { events.clear(); }
};

// A crossover on the heap (its records are large) with both recorders.
struct CrossoverRig {
  explicit CrossoverRig(int sampleRate = 48000, double fullScale = 32768.0);
  Crossover& operator*() { return *crossover; }
  Crossover* operator->() { return crossover.get(); }
  void ClearEvents() {
    host.Clear();
    observer.Clear();
  }

  HostEventRecorder host;
  ObserverRecorder observer;
  std::unique_ptr<Crossover> crossover;
};

}  // namespace trivo::crossover_test
