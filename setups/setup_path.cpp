/*
 * Copies a chosen path into a fixed, zero-filled buffer and completes its extension, refusing
 * whatever does not fit.
 */
#include "setups/setup_path.h"

#include <cstring>

namespace trivo {
namespace {

constexpr char kSetupExtension[] = ".dat";

}  // namespace

SetupPathCheck CopySetupPath(const std::string& chosen, SetupPath& path) {
  path = SetupPath{};
  const std::size_t length = std::strlen(chosen.c_str());
  if (length == 0) return SetupPathCheck::kEmpty;
  // Equality is refused to keep room for the terminator: 260 characters fit, 261 do not.
  if (length >= kSetupPathChars) return SetupPathCheck::kTooLong;
  std::memcpy(path.text, chosen.c_str(), length);
  return SetupPathCheck::kCopied;
}

bool HasFileExtension(const char* path) {
  const char* name = path;
  for (const char* p = path; *p != '\0'; ++p) {
    // Restarting after each separator keeps dots in directory names from counting.
    if (*p == '/' || *p == '\\') name = p + 1;
  }
  return std::strchr(name, '.') != nullptr;
}

bool AppendSetupExtension(SetupPath& path) {
  if (HasFileExtension(path.text)) return true;
  const std::size_t length = std::strlen(path.text);
  const std::size_t extension = sizeof kSetupExtension - 1;
  // 256 characters plus 4 still fit; 257 make 261 and are refused.
  if (length + extension >= kSetupPathChars) return false;
  std::memcpy(path.text + length, kSetupExtension, extension + 1);
  return true;
}

}  // namespace trivo
