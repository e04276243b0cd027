/*
 * Measures the configured effect and writes its curves to one file. The impulse responses come
 * from the running session and are turned into curves at options.points frequencies up to a limit
 * set by the session's sample rate. A failed setup returns its own status; a failed measurement or
 * write prints one line and returns 1.
 */
#include "host/response_command.h"

#include <cstdio>

#include "host/frequency_response.h"
#include "host/impulse_response.h"
#include "host/program_session.h"
#include "host/response_files.h"

namespace trivo {

int RunResponse(const CommandLineOptions& options) {
  ProgramSession program;
  if (const int status = StartConfiguredSession(options, &program)) return status;
  std::string error;
  std::array<std::vector<double>, kBandOutputs> impulses;
  if (!MeasureImpulseResponses(*program.session, &impulses, &error)) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    return 1;
  }
  const std::int32_t rate = program.session->config().sampleRate;
  const ResponseSet set = MeasureResponses(
      impulses, rate, LogFrequencies(ResponseLowestHz(), ResponseHighestHz(rate), options.points));
  // Only an ending of .csv or .CSV selects the table; any other name, even one ending in .Csv,
  // gets a PNG.
  const bool csv = options.output.size() >= 4 &&
                   (options.output.compare(options.output.size() - 4, 4, ".csv") == 0 ||
                    options.output.compare(options.output.size() - 4, 4, ".CSV") == 0);
  if (!(csv ? WriteResponseCsv(options.output, set, &error)
            : WriteResponsePng(options.output, set, &error))) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace trivo
