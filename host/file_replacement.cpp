#include "host/file_replacement.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace trivo {

bool MoveIntoPlace(const std::string& from, const std::string& to, std::string* displaced,
                   std::string* error) {
  displaced->clear();
  struct stat target = {};
  // Only a file is swapped: a directory of that name is refused by the
  // rename below, as it always was.
  if (::lstat(to.c_str(), &target) == 0 && !S_ISDIR(target.st_mode)) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
      *displaced = from;
      return true;
    }
    // File systems without the swap take the plain rename.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
      *error = std::strerror(errno);
      return false;
    }
  }
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    *error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace trivo
