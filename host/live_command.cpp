#include "host/live_command.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "host/editor_session.h"
#include "host/interactive_editor.h"
#include "host/live_allocation_counter.h"
#include "host/live_jack_client.h"
#include "host/live_processor.h"
#include "host/program_session.h"
#include "host/stop_signals.h"
#include "platform/backends/backend_control.h"

namespace trivo {
namespace {

// How often the headless loop looks at the signals and the server.
constexpr std::chrono::milliseconds kHeadlessWatch{20};

int Fail(const std::string& line) {
  std::fprintf(stderr, "orvane: %s\n", line.c_str());
  return 1;
}

// Hands a new server rate or buffer size to the effect (user-interface
// thread, between messages).
void FollowServer(const LiveJackClient& client, LiveProcessor& processor) {
  processor.Reconfigure(client.announcedRate(), client.announcedBufferSize());
}

void PrintFigures(const LiveProcessor& processor, const LiveJackClient& client) {
  const LiveFigures f = processor.figures();
  std::printf(
      "orvane: live: %llu cycles, %llu xruns, %llu silent cycles in the critical-change "
      "bracket (at most %llu in a row), %llu silent cycles reconfiguring, worst callback %.1f "
      "us of %.1f us budget, %llu allocations and %llu frees in the callback\n",
      static_cast<unsigned long long>(f.cycles),
      static_cast<unsigned long long>(client.xruns()),
      static_cast<unsigned long long>(f.bracketSilent),
      static_cast<unsigned long long>(f.longestBracketRun),
      static_cast<unsigned long long>(f.unreadySilent), f.worstCycleNs / 1000.0,
      f.worstBudgetNs / 1000.0, static_cast<unsigned long long>(ArmedAllocations()),
      static_cast<unsigned long long>(ArmedReleases()));
  std::fflush(stdout);
}

}  // namespace

int RunLive(const CommandLineOptions& given) {
  std::string error;
  const bool withEditor = !given.noEditor;
  if (withEditor ? !SelectInteractiveBackend("live", &error) : !platform::SelectBackend("headless")) {
    return Fail(withEditor ? error : "live: the headless backend is missing");
  }
  std::unique_ptr<LiveJackClient> client = LiveJackClient::Open(&error);
  if (!client) return Fail(error);

  // The effect works at the server's rate and buffer size.
  CommandLineOptions options = given;
  options.block = static_cast<std::int32_t>(client->bufferSize());
  ProgramSession program;
  bool usageError = false;
  if (!OpenProgramSession(options, static_cast<std::int32_t>(client->sampleRate()), &program,
                          &error) ||
      !ApplySessionInputs(*program.session, options, &error, &usageError)) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    return usageError ? 2 : 1;
  }
  const std::string& plugin = program.library->path();
  const platform::HWND editor = EditorWindowOf(*program.session);
  if (withEditor && editor == nullptr) return Fail(plugin + ": the effect has no editor window");

  LiveProcessor processor(*program.session);
  if (!processor.Prepare(&error)) return Fail(plugin + ": " + error);
  // From here on the callbacks use the processor: the client is deactivated
  // before the processor goes.
  auto stopAudio = [&] {
    client->Deactivate();
    processor.Stop();
  };
  // SIGINT and SIGTERM only raise the flag from before the audio starts, so
  // that an early one still ends the program through its saving exit.
  const StopSignals signals(true);
  if (!client->Activate(processor, &error) ||
      !client->Connect(options.connectIn, options.connectOut, &error)) {
    stopAudio();
    return Fail(error);
  }

  int status = 0;
  {
    auto keepRunning = [&] {
      FollowServer(*client, processor);
      return !signals.raised() && !client->serverGone();
    };
    if (withEditor) {
      if (!ShowInteractiveEditor(program, editor, &error)) {
        stopAudio();
        return Fail(plugin + ": " + error);
      }
      RunInteractiveEditor(editor, keepRunning);
      HideInteractiveEditor(program, editor);
    } else {
      while (keepRunning()) {
        PumpMessages();
        std::this_thread::sleep_for(kHeadlessWatch);
      }
    }
  }
  stopAudio();
  PrintFigures(processor, *client);
  if (client->serverGone()) {
    const std::string reason = client->shutdownReason();
    std::fprintf(stderr, "orvane: live: the JACK server went away%s%s\n",
                 reason.empty() ? "" : ": ", reason.c_str());
    status = 1;
  }
  // What the user did in the editor goes into --save-state and --save-setup.
  if (!SaveSessionOutputs(*program.session, options, &error)) return Fail(error);
  return status;
}

}  // namespace trivo
