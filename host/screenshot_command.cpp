#include "host/screenshot_command.h"

#include <algorithm>
#include <cstdio>

#include "host/block_processor.h"
#include "host/editor_program.h"
#include "host/editor_session.h"
#include "platform/backends/backend_control.h"

namespace trivo {
namespace {

int Fail(const std::string& line) {
  std::fprintf(stderr, "orvane: %s\n", line.c_str());
  return 1;
}

// Runs the first `samples` of the input through the started effect. After
// each block the manual clock is moved to the audio's time and the messages
// are pumped, so the analyser's 120 ms timer fires as it would in real time.
bool RunWithTheClock(BlockProcessor& processor, const StereoSignal& input, std::size_t samples,
                     std::string* error) {
  std::uint64_t clockMs = 0;
  std::size_t position = 0;
  while (position < samples) {
    const std::int32_t limit = processor.NextBlockLimit();
    const auto count =
        static_cast<std::int32_t>(std::min<std::size_t>(limit > 0 ? limit : 1, samples - position));
    if (!processor.ProcessBlock(input.left.data() + position, input.right.data() + position, count,
                                nullptr, error)) {
      return false;
    }
    position += static_cast<std::size_t>(count);
    const std::uint64_t audioMs = position * 1000u / static_cast<std::size_t>(input.sampleRate);
    if (audioMs > clockMs) {
      platform::AdvanceClock(static_cast<platform::DWORD>(audioMs - clockMs));
      clockMs = audioMs;
    }
    PumpMessages();
  }
  return true;
}

}  // namespace

int RunScreenshot(const CommandLineOptions& options) {
  if (!platform::SelectBackend("headless")) return Fail("screenshot: the headless backend is missing");
  EditorProgram prepared;
  if (const int status = PrepareEditorProgram(options, &prepared); status != 0) return status;
  ProgramSession& program = prepared.program;
  const StereoSignal& input = prepared.input;
  const platform::HWND editor = prepared.editor;
  const std::string& plugin = program.library->path();
  std::string error;
  if (!SaveSessionOutputs(*program.session, options, &error)) return Fail(error);
  platform::ShowWindow(editor, platform::SW_SHOWNA);
  PumpMessages();

  BlockProcessor processor(*program.session);
  if (!processor.Start(&error)) return Fail(plugin + ": " + error);
  // The analyser works only while its spectrum is shown and the effect runs.
  if (!ShowSpectrum(*program.session, editor, &error)) return Fail(plugin + ": " + error);
  const auto wanted = static_cast<std::size_t>(kScreenshotSeconds * input.sampleRate);
  if (!RunWithTheClock(processor, input, std::min(wanted, input.left.size()), &error)) {
    return Fail(plugin + ": " + error);
  }
  PumpMessages();
  const bool saved = platform::SaveWindowScreenshot(editor, options.output.c_str()) != 0;
  processor.Stop();
  if (!saved) return Fail(options.output + ": cannot be written");
  return 0;
}

}  // namespace trivo
