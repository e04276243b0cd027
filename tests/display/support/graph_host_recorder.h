// A host for the display tests: counts parameter notices and the
// critical-change bracket, with hooks that run as a bracket opens or closes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/crossover.h"
#include "engine/host_port.h"

namespace trivo::graph_test {

class GraphHostRecorder : public HostPort {
 public:
  void ParameterChanged(std::int32_t index) override { notices.push_back(index); }
  void BeginCriticalChange() override {
    ++begins;
    ++open;
    if (onBegin) onBegin();
  }
  void EndCriticalChange() override {
    if (onEnd) onEnd();
    ++ends;
    --open;
  }
  void SlopeListChanged(std::int32_t) override {}

  std::vector<std::int32_t> notices;
  int begins = 0;
  int ends = 0;
  int open = 0;
  std::function<void()> onBegin;  // after the bracket opened
  std::function<void()> onEnd;    // before it closes
};

// A crossover on the heap (its records are large) with its host.
struct GraphCrossoverRig {
  explicit GraphCrossoverRig(int sampleRate = 48000)
      : crossover(std::make_unique<Crossover>(host, sampleRate, 32768.0)) {}
  GraphHostRecorder host;
  std::unique_ptr<Crossover> crossover;
};

}  // namespace trivo::graph_test
