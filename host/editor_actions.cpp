/*
 * Refuses each request at once. The two setup functions use neither the session nor the file and
 * report through error, which must not be null; the command prints its own line and returns 1.
 */
#include "host/editor_actions.h"

#include <cstdio>

namespace trivo {
namespace {
constexpr const char* kNotYet = "needs the effect's editor, which is not available yet";
}

bool LoadSetupThroughEditor(HostSession&, const std::string& path, std::string* error) {
  *error = path + ": loading a setup file " + kNotYet;
  return false;
}

bool SaveSetupThroughEditor(HostSession&, const std::string& path, std::string* error) {
  *error = path + ": saving a setup file " + kNotYet;
  return false;
}

int RunEditorCommand(const CommandLineOptions& options) {
  const char* what = options.command == Command::kScreenshot ? "screenshot" : "editor";
  std::fprintf(stderr, "orvane: %s: the effect's editor window is not available yet\n", what);
  return 1;
}

}  // namespace trivo
