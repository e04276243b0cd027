// Where the effect library is when --plugin is not given: beside the program,
// in the build's shell/ folder next to its host/ folder, or installed in the
// lib/ folder next to the program's bin/.
#pragma once

#include <string>
#include <vector>

namespace trivo {

constexpr const char* kEffectLibraryName = "libtrivo4way.so";

// The places looked at, in order, for a program at programPath.
std::vector<std::string> DefaultPluginCandidates(const std::string& programPath);

// The first candidate that exists for the running program (/proc/self/exe),
// else the first candidate, so that the error names where it was expected.
std::string DefaultPluginPath();

}  // namespace trivo
