// Offline rendering: Start, the signal through Process block by block on the
// session's pin formats, Stop. The effect must have 2 inputs and 8 outputs.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "host/host_session.h"
#include "host/parameter_schedule.h"
#include "host/stereo_signal.h"

namespace trivo {

using RenderProgress = std::function<void(double fraction)>;

// Renders the whole signal; the eight outputs in pin order (left bands 1-4,
// right bands 1-4), each as long as the input, normalised. A schedule (may
// be null) has its changes applied between blocks as they fall due. False
// with the reason in *error.
bool RenderSignal(HostSession& session, const StereoSignal& input,
                  std::array<std::vector<double>, 8>* outputs, const RenderProgress& progress,
                  std::string* error, ParameterSchedule* schedule = nullptr);

}  // namespace trivo
