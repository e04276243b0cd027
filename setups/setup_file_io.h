// Whole-file reads and writes of the setup file, in binary.
#pragma once

#include <cstddef>
#include <cstdint>

namespace trivo {

enum class FileIoStatus { kOk, kCannotOpen, kReadFailed, kWriteFailed };

struct FileIoResult {
  FileIoStatus status = FileIoStatus::kOk;
  std::size_t bytes = 0;  // bytes read or written
  int systemError = 0;    // errno when status is not kOk
};

// Reads up to capacity bytes from the start of the file; a file shorter than
// capacity is no error here (bytes tells how much there was).
FileIoResult ReadFileStart(const char* path, std::uint8_t* out, std::size_t capacity);

// Creates or truncates the file and writes count bytes. If it cannot be
// opened nothing is written.
FileIoResult WriteWholeFile(const char* path, const std::uint8_t* bytes, std::size_t count);

}  // namespace trivo
