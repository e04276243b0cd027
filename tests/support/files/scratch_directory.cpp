/*
 * mkdtemp makes the directory under a unique name, and the destructor deletes the whole tree at
 * path_ without reporting errors.
 */
#include "tests/support/files/scratch_directory.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace trivo_test {

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "trivo-test-XXXXXX").string();
  // mkdtemp overwrites the six X characters in place, so pattern holds the real name once this
  // call succeeds.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory: mkdtemp failed");
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace trivo_test
