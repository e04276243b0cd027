// `orvane screenshot [IN] -o FILE.png`: on the headless backend, a few
// seconds of IN or the test signal run through the started effect while the
// layer's manual clock follows the audio, so that the editor's analyser timer
// ticks as it would in real time; then the editor window (caption included)
// is saved as a PNG. The display's spectrum toggle is clicked on first when
// it is off, as the analyser works only while the spectrum is shown.
#pragma once

#include "host/command_line.h"

namespace trivo {

// Seconds of the signal processed before the picture is taken: the sweep and
// two seconds of the noise of the test signal.
constexpr double kScreenshotSeconds = 6.0;

// The command: exit status 0, 1 or 2.
int RunScreenshot(const CommandLineOptions& options);

}  // namespace trivo
