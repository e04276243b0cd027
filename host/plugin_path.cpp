/*
 * Takes the running program's path, lists where the effect library may lie relative to it, and
 * picks the first place that exists.
 */
#include "host/plugin_path.h"

#include <filesystem>

namespace trivo {

std::vector<std::string> DefaultPluginCandidates(const std::string& programPath) {
  namespace fs = std::filesystem;
  const fs::path directory = fs::path(programPath).parent_path();
  // For /opt/x/bin/orvane the folders are /opt/x/bin, /opt/x/shell and /opt/x/lib.
  return {(directory / kEffectLibraryName).string(),
          (directory.parent_path() / "shell" / kEffectLibraryName).string(),
          (directory.parent_path() / "lib" / kEffectLibraryName).string()};
}

std::string DefaultPluginPath() {
  namespace fs = std::filesystem;
  std::error_code code;
  const fs::path program = fs::read_symlink("/proc/self/exe", code);
  // If the link cannot be read, the places are taken relative to the working directory.
  const std::vector<std::string> candidates =
      DefaultPluginCandidates(code ? std::string("./orvane") : program.string());
  for (const std::string& candidate : candidates) {
    if (fs::exists(candidate, code)) return candidate;
  }
  return candidates.front();
}

}  // namespace trivo
