// A band's delay line: the last `length` samples of the band's output, held
// as a ring whose oldest sample is at `oldest`, that Process hands out
// `length` samples late.
#pragma once

#include <cstdint>

#include "engine/host_port.h"

namespace trivo {

// Gives the line `newLength` values (none for 0), keeping its newest
// min(old, new) samples, in order, at the end of the new line and zeros
// before them; the new line's oldest sample is its first (oldest = 0).
// The new line is allocated first; the exchange, which Process must not see
// halfway, happens inside the host's critical-change bracket. When the
// allocation fails the old line, length and position stay and the result is
// false. [UI / host thread] newLength 0..kMaxDelaySamples.
bool ResizeDelayLine(double*& line, std::int32_t& length, std::int32_t& oldest, std::int32_t newLength,
                     HostPort& host);

}  // namespace trivo
