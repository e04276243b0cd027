// A fresh directory under the system's temporary directory for a test's
// files, removed with everything in it when the object goes.
#pragma once

#include <string>

namespace trivo_test {

class ScratchDirectory {
 public:
  // Throws std::runtime_error when no directory can be made.
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace trivo_test
