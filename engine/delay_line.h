// A band's delay line: the last `length` samples of the band's output, oldest
// first, that Process hands out `length` samples late.
#pragma once

#include <cstdint>

#include "engine/host_port.h"

namespace trivo {

// Gives the line `newLength` values (none for 0), keeping its newest
// min(old, new) samples at the end of the new line and zeros before them.
// The new line is allocated first; the exchange, which Process must not see
// halfway, happens inside the host's critical-change bracket. When the
// allocation fails the old line and length stay and the result is false.
// [UI / host thread] newLength 0..kMaxDelaySamples.
bool ResizeDelayLine(double*& line, std::int32_t& length, std::int32_t newLength, HostPort& host);

}  // namespace trivo
