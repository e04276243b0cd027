#include "host/render_command.h"

#include <cstdio>

#include "host/audio_files.h"
#include "host/command_input.h"
#include "host/parameter_schedule.h"
#include "host/program_session.h"
#include "host/progress_bar.h"
#include "host/render.h"

namespace trivo {

int RunRender(const CommandLineOptions& options) {
  std::string error;
  StereoSignal input;
  if (!ReadCommandInput(options, &input, &error)) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    return 1;
  }
  ProgramSession program;
  if (!OpenProgramSession(options, input.sampleRate, &program, &error)) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    return 1;
  }
  bool usageError = false;
  if (!ApplySessionOptions(*program.session, options, &error, &usageError)) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    return usageError ? 2 : 1;
  }
  ParameterSchedule schedule;
  if (!schedule.Build(*program.session, options.timedSettings, input.sampleRate, &error)) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    return 2;
  }
  std::array<std::vector<double>, 8> outputs;
  {
    ProgressBar bar;
    if (!RenderSignal(*program.session, input, &outputs,
                      [&bar](double fraction) { bar.Update(fraction); }, &error, &schedule)) {
      bar.Finish();
      std::fprintf(stderr, "orvane: %s: %s\n", program.library->path().c_str(), error.c_str());
      return 1;
    }
  }
  for (const std::string& late : schedule.Pending()) {
    std::fprintf(stderr, "orvane: --set-at %s: after the end of the input; not applied\n",
                 late.c_str());
  }
  if (!WriteBandFiles(options.output, input.sampleRate, outputs, options.outFormat, &error)) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace trivo
