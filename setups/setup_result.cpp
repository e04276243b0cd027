/*
 * Turns a SetupResult into one printable line: the path, the status phrase and, if there is one,
 * the system's error text.
 */
#include "setups/setup_result.h"

#include <cstring>

namespace trivo {

const char* SetupStatusText(SetupStatus status) {
  switch (status) {
    case SetupStatus::kDone:
      return "done";
    case SetupStatus::kCancelled:
      return "cancelled";
    case SetupStatus::kEmptyPath:
      return "no file name given";
    case SetupStatus::kPathTooLong:
      return "path too long";
    case SetupStatus::kCannotOpen:
      return "cannot open";
    case SetupStatus::kReadFailed:
      return "cannot read";
    case SetupStatus::kWriteFailed:
      return "cannot write";
    case SetupStatus::kTooShort:
      return "shorter than a setup file";
    case SetupStatus::kWrongMagic:
      return "not a setup file (wrong magic)";
    case SetupStatus::kOutOfMemory:
      return "out of memory";
  }
  // Reached only by a value outside the enumerators; without a default label, compilers can warn
  // about a status lacking its case.
  return "unknown failure";
}

std::string DescribeSetupResult(const SetupResult& result) {
  std::string line = result.path.empty() ? std::string("setup file") : result.path;
  line += ": ";
  line += SetupStatusText(result.status);
  // With ENOENT, for example, the line becomes "a.dat: cannot open (No such file or directory)" on
  // Linux.
  if (result.systemError != 0) {
    line += " (";
    line += std::strerror(result.systemError);
    line += ")";
  }
  return line;
}

}  // namespace trivo
