// Runs a fuzz target over kept inputs without libFuzzer: each argument is a
// file or a folder of files (not descended into), fed in name order to
// LLVMFuzzerTestOneInput, as libFuzzer does when it replays a corpus. A
// target's checks abort on a finding; a sanitizer reports what it sees.
// Names each input on stderr before it runs and prints how many ran; exit
// status 1 when an argument cannot be read or no input ran at all.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// libFuzzer's mutator, which a target's own mutator may call; replaying
// mutates nothing.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t*, std::size_t size, std::size_t) {
  return size;
}

namespace {

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The regular files of a folder, by name.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string path = folder + "/" + entry->d_name;
      struct stat info {};
      if (entry->d_name[0] != '.' && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        files.push_back(path);
    }
    closedir(dir);
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool ReadWhole(const std::string& path, std::vector<std::uint8_t>* bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  bytes->clear();
  std::uint8_t buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    bytes->insert(bytes->end(), buffer, buffer + got);
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  int replayed = 0;
  for (int a = 1; a < argc; ++a) {
    const std::string argument = argv[a];
    const std::vector<std::string> files =
        IsFolder(argument) ? FilesIn(argument) : std::vector<std::string>{argument};
    for (const std::string& path : files) {
      std::vector<std::uint8_t> bytes;
      if (!ReadWhole(path, &bytes)) {
        std::fprintf(stderr, "replay: cannot read %s\n", path.c_str());
        return 1;
      }
      // Named first, so that a finding's report follows the input's name.
      std::fprintf(stderr, "replay: %s\n", path.c_str());
      // An empty vector's data() may be null; libFuzzer hands a valid address.
      const std::uint8_t none = 0;
      LLVMFuzzerTestOneInput(bytes.empty() ? &none : bytes.data(), bytes.size());
      ++replayed;
    }
  }
  std::printf("replay: %d inputs ran\n", replayed);
  return replayed > 0 ? 0 : 1;
}
