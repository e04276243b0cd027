// A few blocks through a running instance, with the checks every fuzzer
// makes after it: brackets closed, settings in range, outputs finite for
// finite inputs and nothing written outside the pins' counts.
#pragma once

#include <cstdint>

#include "shell/plug_in.h"
#include "support/fuzz_host.h"

namespace trivo_fuzz {

// Processes blocks of finite 64-bit input with the host's block size (a
// running instance stays running; a stopped one is started and stopped).
void ProcessFiniteBlocks(trivo::PlugIn& effect, FuzzHost& host, int blocks, std::uint32_t seed);

}  // namespace trivo_fuzz
