/*
 * Turns the calls a crossover makes to its host and its observer into short strings, appended in
 * call order, so that a test can compare whole sequences. Both recorders format their arguments
 * through one printf-style helper and keep separate lists, so the order between a host event and
 * an observer event is not recorded. CrossoverRig connects the two to a crossover and starts with
 * both lists empty.
 */
#include "support/crossover_recorders.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace trivo::crossover_test {
namespace {

// The attribute sits on a separate declaration because GCC does not accept it on a definition;
// with it the compiler checks the arguments against the format.
std::string Words(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string Words(const char* format, ...) {
  char text[160];
  va_list args;
  va_start(args, format);
  // Text beyond 159 characters is cut off, as vsnprintf never writes past the buffer and always
  // terminates it.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

}  // namespace

void HostEventRecorder::ParameterChanged(std::int32_t index) {
  events.push_back(Words("29:%d", index));
}

void HostEventRecorder::BeginCriticalChange() {
  events.push_back("131");
  ++openBrackets;
  deepestBracket = std::max(deepestBracket, openBrackets);
  // Runs last, so the hook finds the bracket already recorded and counted.
  if (onBegin) onBegin();
}

void HostEventRecorder::EndCriticalChange() {
  // Runs first, so whatever the hook records lands before the "132" and `openBrackets` still
  // counts this bracket.
  if (onEnd) onEnd();
  --openBrackets;
  events.push_back("132");
}

void HostEventRecorder::SlopeListChanged(std::int32_t prototype) {
  events.push_back(Words("30:%d", prototype));
}

std::vector<std::string> HostEventRecorder::Notices() const {
  std::vector<std::string> notices;
  for (const std::string& e : events) {
    // Whole strings are compared, so a notice for index 131, recorded as "29:131", is kept.
    if (e != "131" && e != "132") notices.push_back(e);
  }
  return notices;
}

// Counts closings, so a bracket that is still open does not add to the result.
int HostEventRecorder::BracketPairs() const {
  return static_cast<int>(std::count(events.begin(), events.end(), std::string("132")));
}

void ObserverRecorder::ShowBypass(int on) { events.push_back(Words("bypass %d", on)); }
void ObserverRecorder::ShowLink(int on) { events.push_back(Words("link %d", on)); }
void ObserverRecorder::ShowChannel(int channel) { events.push_back(Words("channel %d", channel)); }
void ObserverRecorder::ShowMuteAll(int channel, int on) {
  events.push_back(Words("muteall %d %d", channel, on));
}
void ObserverRecorder::ShowMasterGain(double gainDb, const char* text) {
  // %g drops trailing zeros: a gain of 3.0 with the text "3.0" is recorded as "master 3 3.0".
  events.push_back(Words("master %g %s", gainDb, text));
}
void ObserverRecorder::ShowBandGain(int band, double gainDb, const char* text) {
  events.push_back(Words("gain %d %g %s", band, gainDb, text));
}
void ObserverRecorder::ShowFrequency(int band, BandEdge edge, double hz) {
  events.push_back(Words("%s %d %g", edge == BandEdge::kLow ? "low" : "high", band, hz));
}
void ObserverRecorder::ShowPrototype(int band, int prototype) {
  events.push_back(Words("prototype %d %d", band, prototype));
}
void ObserverRecorder::ShowFilterKind(int band, int kind) {
  events.push_back(Words("kind %d %d", band, kind));
}
void ObserverRecorder::ShowSlope(int band, const char* text) {
  events.push_back(Words("slope %d %s", band, text));
}
bool ObserverRecorder::DelayShownInMs(int band) const {
  // A query, so it leaves no event; the test sets the answer in `delayInMs`. The range check comes
  // first to keep other bands from indexing the array.
  return band >= 0 && band < 4 && delayInMs[band];
}
void ObserverRecorder::ShowDelay(int band, const char* text) {
  events.push_back(Words("delay %d %s", band, text));
}
void ObserverRecorder::ShowInvertPhase(int band, int on) {
  events.push_back(Words("phase %d %d", band, on));
}
void ObserverRecorder::ShowBandLock(int band, int on) {
  events.push_back(Words("bandlock %d %d", band, on));
}
void ObserverRecorder::ShowBandActive(int band, int on) {
  events.push_back(Words("active %d %d", band, on));
}
void ObserverRecorder::ShowCrossoverLock(int lock, int on) {
  events.push_back(Words("lock %d %d", lock, on));
}
void ObserverRecorder::MoveMarkerLevels() { events.push_back("markers"); }
void ObserverRecorder::HideMarkersByKind(int channel, int band, int kind) {
  events.push_back(Words("hide %d %d %d", channel, band, kind));
}
void ObserverRecorder::RefreshResponse() { events.push_back("refresh"); }
void ObserverRecorder::RedrawGraph() { events.push_back("graph"); }
void ObserverRecorder::RedrawSpectrum() { events.push_back("spectrum"); }

int ObserverRecorder::Count(const std::string& word) const {
  // Only whole entries match: "gain" does not count "gain 1 3 3.0".
  return static_cast<int>(std::count(events.begin(), events.end(), word));
}

CrossoverRig::CrossoverRig(int sampleRate, double fullScale)
    : crossover(std::make_unique<Crossover>(host, sampleRate, fullScale)) {
  crossover->SetObserver(&observer);
  // Drops whatever construction and attaching the observer recorded; the bracket depth counters
  // are not reset.
  ClearEvents();
}

}  // namespace trivo::crossover_test
