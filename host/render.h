// Offline rendering: Start, the input through Process block by block on the
// session's pin formats, each block's eight outputs handed on, Stop. Nothing
// of the signal is held beyond a block and the sink's batch, so memory does
// not grow with the input's length. The effect must have 2 inputs and 8
// outputs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "host/band_sink.h"
#include "host/host_session.h"
#include "host/parameter_schedule.h"
#include "host/signal_source.h"
#include "host/stereo_signal.h"

namespace trivo {

struct RenderControl {
  // Called after each block with the frames done so far (may be empty).
  std::function<void(std::int64_t frames)> progress;
  // Changes applied between blocks as they fall due (may be null).
  ParameterSchedule* schedule = nullptr;
  // Held around every call that is not Process (Start, Stop, the scheduled
  // SetParameter calls) when several renders share the process's windowing
  // layer (may be null).
  std::mutex* userInterface = nullptr;
};

// Renders the source into the sink. False with the reason in *error.
bool RenderStream(HostSession& session, SignalSource& source, BandSink& sink,
                  const RenderControl& control, std::string* error);

using RenderProgress = std::function<void(double fraction)>;

// Renders a whole signal in memory; the eight outputs in pin order (left
// bands 1-4, right bands 1-4), each as long as the input, normalised. A
// schedule (may be null) has its changes applied between blocks as they fall
// due. False with the reason in *error.
bool RenderSignal(HostSession& session, const StereoSignal& input,
                  std::array<std::vector<double>, 8>* outputs, const RenderProgress& progress,
                  std::string* error, ParameterSchedule* schedule = nullptr);

}  // namespace trivo
