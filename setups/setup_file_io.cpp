#include "setups/setup_file_io.h"

#include <cerrno>
#include <cstdio>

namespace trivo {

FileIoResult ReadFileStart(const char* path, std::uint8_t* out, std::size_t capacity) {
  FileIoResult result;
  errno = 0;
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) {
    result.status = FileIoStatus::kCannotOpen;
    result.systemError = errno;
    return result;
  }
  errno = 0;
  result.bytes = std::fread(out, 1, capacity, file);
  // A directory opens for reading here and fails on the first read.
  if (result.bytes < capacity && std::ferror(file)) {
    result.status = FileIoStatus::kReadFailed;
    result.systemError = errno;
  }
  std::fclose(file);
  return result;
}

FileIoResult WriteWholeFile(const char* path, const std::uint8_t* bytes, std::size_t count) {
  FileIoResult result;
  errno = 0;
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) {
    result.status = FileIoStatus::kCannotOpen;
    result.systemError = errno;
    return result;
  }
  errno = 0;
  result.bytes = std::fwrite(bytes, 1, count, file);
  int error = result.bytes < count ? errno : 0;
  // Buffered bytes reach the file at close; a failure there is a failed write too.
  if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  if (result.bytes < count || error != 0) {
    result.status = FileIoStatus::kWriteFailed;
    result.systemError = error != 0 ? error : EIO;
  }
  return result;
}

}  // namespace trivo
