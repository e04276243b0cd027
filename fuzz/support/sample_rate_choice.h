// The sample rate a fuzzed input runs at, chosen by its bytes: every rate a
// host may set, from 8 kHz to 768 kHz, is reached by some input, and the same
// input always runs at the same rate.
#pragma once

#include <cstddef>
#include <cstdint>

namespace trivo_fuzz {

int SampleRateOfInput(const std::uint8_t* data, std::size_t size);

}  // namespace trivo_fuzz
