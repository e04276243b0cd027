// How a setup load or save ended. The editor ignores it; the host's command
// line prints one line naming the file and the reason.
#pragma once

#include <string>

namespace trivo {

enum class SetupStatus {
  kDone,
  kCancelled,    // the dialog was cancelled
  kEmptyPath,    // the dialog answered an empty name
  kPathTooLong,  // the path (with ".dat" when added) does not fit its buffer
  kCannotOpen,   // the file could not be created or opened
  kReadFailed,   // opened, but reading failed (a directory, an I/O error)
  kWriteFailed,  // opened, but not every byte reached the file
  kTooShort,     // shorter than a setup file
  kWrongMagic,   // not a setup file
  kOutOfMemory,  // no room for the file image
};

struct SetupResult {
  SetupStatus status = SetupStatus::kDone;
  std::string path;     // the file as opened (".dat" appended when it was)
  int systemError = 0;  // errno of a failed open, read or write; 0 otherwise

  bool done() const { return status == SetupStatus::kDone; }
};

// A short phrase for the status: "not a setup file (wrong magic)".
const char* SetupStatusText(SetupStatus status);
// One line naming the file and the reason: "a.dat: shorter than a setup file".
std::string DescribeSetupResult(const SetupResult& result);

}  // namespace trivo
