// The impulse response of every band as the effect runs it: a unit impulse
// through Process after two blocks of silence (so that nothing of the start
// reaches it), each output taken from the impulse on, until every output's
// tail has died away below 1e-13 of its peak or the longest length is
// reached. The gains, polarities and delays of the bands are in it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/band_sink.h"
#include "host/host_session.h"

namespace trivo {

// The most samples kept after the impulse (about 22 s at 48 kHz).
constexpr std::int64_t kMaxImpulseResponse = 1 << 20;

// [ui] Starts the instance, measures and stops it. False with the reason.
bool MeasureImpulseResponses(HostSession& session,
                             std::array<std::vector<double>, kBandOutputs>* responses,
                             std::string* error);

}  // namespace trivo
