/*
 * Brings up an effect session from the command line's options and moves stored settings into and
 * out of it. Library, window and session are created in that order, because the session is built
 * from the other two. Inputs are then applied to the running session and outputs saved from it
 * afterwards. The first failure ends the sequence and hands one line of text up through *error,
 * which StartConfiguredSession prints.
 */
#include "host/program_session.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "host/parameter_apply.h"
#include "host/parameter_value.h"
#include "host/plugin_path.h"
#include "host/setup_commands.h"

namespace trivo {

bool OpenProgramSession(const CommandLineOptions& options, std::int32_t sampleRate,
                        ProgramSession* program, std::string* error) {
  const std::string path = options.plugin.empty() ? DefaultPluginPath() : options.plugin;
  LibraryError code;
  std::string reason;
  // A failure further down leaves the members filled so far in *program, and they are released
  // with it.
  program->library = EffectLibrary::Open(path, &code, &reason);
  if (!program->library) {
    *error = path + ": " + reason;
    return false;
  }
  program->window = HostWindow::Create(&reason);
  if (!program->window) {
    *error = reason;
    return false;
  }
  SessionConfig config;
  config.blockSize = options.block;
  config.sampleRate = sampleRate;
  config.pinFormat = options.pinFormat;
  config.trace = options.trace ? &std::cerr : nullptr;
  config.parentWindow = program->window->handle();
  program->session = HostSession::Create(*program->library, config, &reason);
  if (!program->session) {
    *error = path + ": " + reason;
    return false;
  }
  // Has to come before any --set is applied, since those look their target up in
  // session.parameters().
  program->session->RegisterParameters();
  return true;
}

bool ReadStateFile(const std::string& path, std::vector<std::uint8_t>* bytes, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    *error = path + ": cannot be read";
    return false;
  }
  // Replaces whatever the vector held; an empty file gives an empty vector and still counts as
  // read.
  bytes->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  if (file.bad()) {
    *error = path + ": read error";
    return false;
  }
  return true;
}

bool WriteStateFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                    std::string* error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file)
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  // Closing here flushes the buffered bytes while the stream state can still be checked; an error
  // in the destructor's own close would go unnoticed.
  if (file) file.close();
  if (!file) {
    *error = path + ": cannot be written";
    return false;
  }
  return true;
}

bool ApplySessionOptions(HostSession& session, const CommandLineOptions& options,
                         std::string* error, bool* usageError) {
  // The && keeps a session whose inputs failed halfway from being written to the output files.
  return ApplySessionInputs(session, options, error, usageError) &&
         SaveSessionOutputs(session, options, error);
}

int StartConfiguredSession(const CommandLineOptions& options, ProgramSession* program) {
  std::string error;
  if (!OpenProgramSession(options, options.rate, program, &error)) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    return 1;
  }
  bool usageError = false;
  if (!ApplySessionOptions(*program->session, options, &error, &usageError)) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    return usageError ? 2 : 1;
  }
  return 0;
}

bool ApplySessionInputs(HostSession& session, const CommandLineOptions& options, std::string* error,
                        bool* usageError) {
  *usageError = false;
  if (!options.stateIn.empty()) {
    std::vector<std::uint8_t> stored;
    if (!ReadStateFile(options.stateIn, &stored, error)) return false;
    // Taken before the move, because the error text needs the size after the vector has been given
    // away.
    const std::size_t size = stored.size();
    const StateLoadResult loaded = session.LoadState(std::move(stored));
    if (!loaded.exact()) {
      *error = options.stateIn + ": not a state of this effect (" + std::to_string(size) +
               " bytes, the effect read " + std::to_string(loaded.bytesRead + loaded.shortfall) +
               ")";
      return false;
    }
  }
  // The setup is loaded over the state and the --set values over both, so where two of them touch
  // the same parameter the later one is applied last.
  if (!options.setupIn.empty() && !LoadSetupThroughEditor(session, options.setupIn, error)) {
    return false;
  }
  // Settings are resolved and applied one at a time, so each is encoded against a session that has
  // already taken the ones before it. An invalid one stops the loop but leaves the earlier ones
  // applied.
  for (const ParameterSetting& setting : options.settings) {
    std::int32_t index;
    ParameterValue value;
    std::string reason, note;
    // The || matters: index has no value until ResolveParameter succeeds, so encoding must not run
    // before that. Whichever call fails supplies the reason.
    if (!ResolveParameter(session.parameters(), setting.target, &index, &reason) ||
        !EncodeParameterValue(session.parameters(), index, setting.value,
                              session.config().blockSize, &value, &reason,
                              session.config().sampleRate, &note)) {
      *error = "--set " + setting.target + "=" + setting.value + ": " + reason;
      *usageError = true;
      return false;
    }
    ApplyParameter(session, index, value, "--set " + setting.target + "=" + setting.value, note);
  }
  return true;
}

bool SaveSessionOutputs(HostSession& session, const CommandLineOptions& options,
                        std::string* error) {
  // An empty path means the option was not given. If writing the state fails, the setup is not
  // saved either.
  if (!options.stateOut.empty() && !WriteStateFile(options.stateOut, session.SaveState(), error)) {
    return false;
  }
  if (!options.setupOut.empty() && !SaveSetupThroughEditor(session, options.setupOut, error)) {
    return false;
  }
  return true;
}

}  // namespace trivo
