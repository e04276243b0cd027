// orvane: the host program that loads the effect library and drives it.
#include <cstdio>

#include "host/command_line.h"
#include "host/editor_command.h"
#include "host/info_command.h"
#include "host/live_command.h"
#include "host/render_command.h"
#include "host/response_command.h"
#include "host/export_command.h"
#include "host/screenshot_command.h"

// A command line that does not parse ends with status 2 before any command runs, and
// parsed.options is read only past that check. Otherwise the chosen command's own return value
// becomes the exit status; help always gives 0.
int main(int argc, char** argv) {
  const trivo::ParsedCommandLine parsed = trivo::ParseCommandLine(argc, argv);
  if (!parsed.ok) {
    std::fprintf(stderr, "orvane: %s (see orvane --help)\n", parsed.error.c_str());
    return 2;
  }
  switch (parsed.options.command) {
    case trivo::Command::kHelp: std::fputs(trivo::UsageText().c_str(), stdout); return 0;
    case trivo::Command::kInfo: return trivo::RunInfo(parsed.options);
    case trivo::Command::kRender: return trivo::RunRender(parsed.options);
    case trivo::Command::kEditor: return trivo::RunEditor(parsed.options);
    case trivo::Command::kScreenshot: return trivo::RunScreenshot(parsed.options);
    case trivo::Command::kLive: return trivo::RunLive(parsed.options);
    case trivo::Command::kResponse: return trivo::RunResponse(parsed.options);
    case trivo::Command::kExport: return trivo::RunExport(parsed.options);
  }
  // Reached only by a command value that no case names. Without a default label, compilers can
  // warn when a new command lacks its case.
  return 1;
}
