// The path a setup operation works on: the dialog's answer copied into a
// buffer of 261 characters (terminator included), never truncated.
#pragma once

#include <cstddef>
#include <string>

namespace trivo {

constexpr std::size_t kSetupPathChars = 261;

struct SetupPath {
  char text[kSetupPathChars] = {};
};

enum class SetupPathCheck { kCopied, kEmpty, kTooLong };

// Copies chosen (up to its first zero) into path; a path that does not fit
// leaves path empty.
SetupPathCheck CopySetupPath(const std::string& chosen, SetupPath& path);

// Whether the last component of the path (after the last '/' or '\\') holds a
// '.': "a/setup" has none, "a.b/setup.bin" has one.
bool HasFileExtension(const char* path);

// Appends ".dat" when the name has no extension. False (path unchanged) when
// the longer path would not fit.
bool AppendSetupExtension(SetupPath& path);

}  // namespace trivo
