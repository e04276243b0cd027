/*
 * Judges setup file paths by length, file system status and leading bytes, and puts the first
 * failed test into words. CheckSetupFile looks at a file that must exist, CheckSetupTarget at a
 * place still to be written; both begin with FitsTheDialog, so an overlong path is refused before
 * the file system is asked. Nothing is kept between calls, so an answer holds only for the moment
 * of the check.
 */
#include "host/setup_file_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>

namespace trivo {
namespace {

constexpr char kMagic[] = "TRIVO";
// sizeof counts the literal's closing zero: 6 - 1 = 5.
constexpr std::size_t kMagicChars = sizeof kMagic - 1;

bool FitsTheDialog(const std::string& path, std::string* reason) {
  if (path.size() <= kSetupDialogPathChars) return true;
  *reason = "a path of " + std::to_string(path.size()) +
            " characters is longer than the editor's file dialog takes (" +
            std::to_string(kSetupDialogPathChars) + ")";
  return false;
}

// Works on the text alone: "a/b.dat" gives "a", "/b.dat" gives "/" and "b.dat" gives ".".
std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool CheckSetupFile(const std::string& path, std::string* reason) {
  if (!FitsTheDialog(path, reason)) return false;
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    *reason = "no such file";
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    *reason = "not a regular file";
    return false;
  }
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size != kSetupFileBytes) {
    *reason = "not a setup file (" + std::to_string(size) + " bytes, a setup file has " +
              std::to_string(kSetupFileBytes) + ")";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  // One byte more than the magic, for the zero tested last.
  std::array<char, kMagicChars + 1> head{};
  if (!file || !file.read(head.data(), static_cast<std::streamsize>(head.size()))) {
    *reason = "cannot be read";
    return false;
  }
  if (std::memcmp(head.data(), kMagic, kMagicChars) != 0) {
    *reason = "not a setup file (it does not begin with \"TRIVO\")";
    return false;
  }
  if (head[kMagicChars] != 0) {
    *reason = "damaged setup file (the byte after \"TRIVO\" is not zero)";
    return false;
  }
  return true;
}

bool CheckSetupTarget(const std::string& path, std::string* reason) {
  if (!FitsTheDialog(path, reason)) return false;
  struct stat status {};
  // An existing file is judged by its own write permission; when stat fails, for whatever reason,
  // the directory decides.
  if (stat(path.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) {
      *reason = "not a regular file";
      return false;
    }
    if (access(path.c_str(), W_OK) != 0) {
      *reason = "cannot be written";
      return false;
    }
    return true;
  }
  const std::string directory = DirectoryOf(path);
  if (stat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    *reason = "no such directory " + directory;
    return false;
  }
  if (access(directory.c_str(), W_OK) != 0) {
    *reason = "cannot be created in " + directory;
    return false;
  }
  return true;
}

// Only dots after the last slash of either kind count: "a.b/set" becomes "a.b/set.dat", while
// "set." stays as it is.
std::string SavedSetupPath(const std::string& chosen) {
  const std::size_t slash = chosen.find_last_of("/\\");
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  return chosen.find('.', nameStart) == std::string::npos ? chosen + ".dat" : chosen;
}

}  // namespace trivo
