/*
 * Reads the input, opens the session at that input's sample rate, applies the options and finds
 * the editor window. The first failure skips the later steps.
 */
#include "host/editor_program.h"

#include <cstdio>
#include <string>

#include "host/command_input.h"
#include "host/editor_session.h"

namespace trivo {

int PrepareEditorProgram(const CommandLineOptions& options, EditorProgram* out) {
  std::string error;
  bool usageError = false;
  if (!ReadCommandInput(options, &out->input, &error) ||
      !OpenProgramSession(options, out->input.sampleRate, &out->program, &error) ||
      !ApplySessionInputs(*out->program.session, options, &error, &usageError)) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    // Only ApplySessionInputs can set usageError, so a failed read or open returns 1.
    return usageError ? 2 : 1;
  }
  out->editor = EditorWindowOf(*out->program.session);
  if (out->editor == nullptr) {
    std::fprintf(stderr, "orvane: %s: the effect has no editor window\n",
                 out->program.library->path().c_str());
    return 1;
  }
  return 0;
}

}  // namespace trivo
