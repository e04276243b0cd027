// The analyser's buttons, timer and pause: what each sequence of clicks,
// ticks and effect starts and stops asks of the display, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/spectrum_rig.h"

namespace trivo::spectrum_test {
namespace {

// Each value stands for one user or host action that RunStep turns into analyser calls. A new
// value needs its own case there, since the switch has no default and would silently do nothing
// for it.
enum class Step {
  kSpectrumOn,
  kSpectrumOff,
  kFillOn,
  kFillOff,
  kTick,
  kPause,
  kResume,
  kEffectStart,
  kEffectStop,
  kStoredTogglesOnOn,
};

// The cases below fill this by position, so the field order must match the initialisers. The last
// four fields are the state expected once all steps have run.
struct ControlCase {
  const char* name;
  bool running;  // the effect runs before the first step
  std::vector<Step> steps;
  // Everything the display was asked for, in order: "set" and "kill" for the timer, "redraw", and
  // "fill-button 0" when the fill button is put back off. An empty list means the steps must ask
  // for nothing.
  std::vector<std::string> events;
  int timerRunning;
  // The cases expect 1 for plain lines and 5 for filled curves.
  int mode;  // every spectrum curve's draw mode at the end
  bool visible;
  // A tick adds one unless analysis is paused, so on, pause, tick, resume, tick ends at 1.
  int analyses;  // point updates of each curve
};

void RunStep(AnalyserRig& rig, Step step) {
  SpectrumAnalyser& a = *rig.analyser;
  switch (step) {
    case Step::kSpectrumOn:
      a.OnSpectrumToggle(1);
      break;
    case Step::kSpectrumOff:
      a.OnSpectrumToggle(0);
      break;
    case Step::kFillOn:
      a.OnFillToggle(1);
      break;
    case Step::kFillOff:
      a.OnFillToggle(0);
      break;
    case Step::kTick:
      a.OnTimer();
      break;
    case Step::kPause:
      // Pausing and resuming leave no event themselves; they show only in what the next tick does.
      a.SetAnalysisPaused(1);
      break;
    case Step::kResume:
      a.SetAnalysisPaused(0);
      break;
    case Step::kEffectStart:
      // The crossover changes state before the analyser is told, here and in the stop step, so the
      // analyser's handler already finds the new running state.
      rig.crossover->Start(64);
      a.OnEffectStart();
      break;
    case Step::kEffectStop:
      rig.crossover->Stop();
      a.OnEffectStop();
      break;
    case Step::kStoredTogglesOnOn:
      a.ApplyToggles(1, 7);
      break;  // any non-zero is on
  }
}

class SpectrumControls : public ::testing::TestWithParam<ControlCase> {};

TEST_P(SpectrumControls, SequenceAsksTheDisplayForThis) {
  const ControlCase& c = GetParam();
  AnalyserRig rig;
  // Only the crossover is started, without OnEffectStart, so the first "set" in a running case has
  // to come from one of its steps.
  if (c.running) rig.crossover->Start(64);
  for (Step step : c.steps) RunStep(rig, step);

  // The whole list is compared, so an extra, missing or reordered request fails the case.
  EXPECT_EQ(rig.view.events, c.events);
  EXPECT_EQ(rig.analyser->timerRunning(), c.timerRunning);
  for (int band = 0; band < 4; ++band) {
    EXPECT_EQ(rig.view.mode[band], c.mode) << band;
    EXPECT_EQ(rig.view.visible[band], c.visible) << band;
    EXPECT_EQ(rig.view.pointUpdates[band], c.analyses) << band;
  }
  // Some cases never start the crossover or have already stopped it. The checks above are EXPECT
  // rather than ASSERT, so a failed one still reaches this stop.
  if (rig.crossover->running()) rig.crossover->Stop();
}

using S = Step;
// A normal tick reads "kill", "redraw", "set": the timer is off during the analysis and set again
// afterwards. Paused, it shrinks to "kill", "set"; after an effect stop it is "kill", "redraw"
// with no new "set", though the curves are still updated once. Names become test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SpectrumControls,
    ::testing::Values(
        ControlCase{"SpectrumOnWhileStopped", false, {S::kSpectrumOn}, {"redraw"}, 0, 1, true, 0},
        ControlCase{
            "SpectrumOnWhileRunning", true, {S::kSpectrumOn}, {"set", "redraw"}, 1, 1, true, 0},
        ControlCase{"TickAnalysesAndSetsTheTimerAgain",
                    true,
                    {S::kSpectrumOn, S::kTick, S::kTick},
                    {"set", "redraw", "kill", "redraw", "set", "kill", "redraw", "set"},
                    1,
                    1,
                    true,
                    2},
        ControlCase{"PausedTickOnlyRearms",
                    true,
                    {S::kSpectrumOn, S::kPause, S::kTick, S::kResume, S::kTick},
                    {"set", "redraw", "kill", "set", "kill", "redraw", "set"},
                    1,
                    1,
                    true,
                    1},
        ControlCase{"SpectrumOffStopsTheTimerAndTheFill",
                    true,
                    {S::kSpectrumOn, S::kFillOn, S::kSpectrumOff},
                    {"set", "redraw", "kill", "fill-button 0", "redraw"},
                    0,
                    1,
                    false,
                    0},
        ControlCase{
            "FillOnFillsTheCurves", false, {S::kSpectrumOn, S::kFillOn}, {"redraw"}, 0, 5, true, 0},
        ControlCase{"FillOffReturnsToLines",
                    false,
                    {S::kSpectrumOn, S::kFillOn, S::kFillOff},
                    {"redraw"},
                    0,
                    1,
                    true,
                    0},
        ControlCase{"FillWithoutSpectrumGoesBackOff",
                    false,
                    {S::kFillOn},
                    {"fill-button 0"},
                    0,
                    1,
                    false,
                    0},
        ControlCase{"EffectStartSetsTheTimerOnce",
                    false,
                    {S::kSpectrumOn, S::kEffectStart, S::kEffectStart},
                    {"redraw", "set"},
                    1,
                    1,
                    true,
                    0},
        ControlCase{
            "EffectStartWithSpectrumOffSetsNoTimer", false, {S::kEffectStart}, {}, 0, 1, false, 0},
        ControlCase{"EffectStopKillsTheTimer",
                    true,
                    {S::kSpectrumOn, S::kEffectStop},
                    {"set", "redraw", "kill"},
                    0,
                    1,
                    true,
                    0},
        ControlCase{"TickAfterStopDoesNotRestart",
                    true,
                    {S::kSpectrumOn, S::kEffectStop, S::kTick},
                    {"set", "redraw", "kill", "kill", "redraw"},
                    0,
                    1,
                    true,
                    1},
        ControlCase{"StoredTogglesSetCurvesWithoutTimerOrRedraw",
                    true,
                    {S::kStoredTogglesOnOn},
                    {},
                    0,
                    5,
                    true,
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trivo::spectrum_test
