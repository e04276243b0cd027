// What the host checks of a setup file around the editor's load and save.
// The editor refuses a file it cannot use without a word, so the host looks
// first and names the reason: a missing file, something that is not a
// regular file, a short or long file, a damaged magic. After a save it checks
// that a whole setup file was written.
#pragma once

#include <cstdint>
#include <string>

namespace trivo {

// Every setup file is exactly this long and begins with "TRIVO" and a zero.
constexpr std::uintmax_t kSetupFileBytes = 528768;
// The most characters of a path the editor's file dialog takes.
constexpr std::size_t kSetupDialogPathChars = 254;

// Whether path names a setup file the editor will load. False with the
// reason (without the path) in *reason.
bool CheckSetupFile(const std::string& path, std::string* reason);

// Whether the editor's save can write path: not too long for its dialog, and
// either a writable regular file or a new name in a writable directory.
bool CheckSetupTarget(const std::string& path, std::string* reason);

// The file the editor's save writes for a chosen name: ".dat" is added when
// the name's last component has no '.'.
std::string SavedSetupPath(const std::string& chosen);

}  // namespace trivo
