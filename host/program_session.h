// What every command does before its own work: open the effect library,
// create the host's window and the instance it owns the editor of, take its parameter
// announcements, then apply the options in this order: --state, --setup, each --set, --save-state,
// --save-setup.
#pragma once

#include <memory>
#include <string>

#include "host/command_line.h"
#include "host/effect_library.h"
#include "host/host_session.h"
#include "host/host_window.h"

namespace trivo {

struct ProgramSession {
  std::unique_ptr<EffectLibrary> library;
  std::unique_ptr<HostWindow> window;    // the editor's owner: outlives the instance
  std::unique_ptr<HostSession> session;  // declared last: destroyed first
};

// Opens the library named by the options (or the default one), creates the
// host's window on the layer's current backend and an instance at the sample
// rate. False with one line naming the file and the
// reason in *error.
bool OpenProgramSession(const CommandLineOptions& options, std::int32_t sampleRate,
                        ProgramSession* program, std::string* error);

// Applies --state, --setup, --set (in order), --save-state and --save-setup.
// *usageError is set when a --set names no parameter or an invalid value (a
// usage error, exit status 2); other failures name the file.
bool ApplySessionOptions(HostSession& session, const CommandLineOptions& options,
                         std::string* error, bool* usageError);

// OpenProgramSession at the options' rate, then ApplySessionOptions, with any
// failure printed as one line on stderr. 0 on success, else the exit status
// (2 for a usage error, 1 for any other failure).
int StartConfiguredSession(const CommandLineOptions& options, ProgramSession* program);

// The two halves of ApplySessionOptions, for the commands where the user
// works the editor in between: --state, --setup and --set first, then, at the
// end, --save-state and --save-setup with what the user did.
bool ApplySessionInputs(HostSession& session, const CommandLineOptions& options, std::string* error,
                        bool* usageError);
bool SaveSessionOutputs(HostSession& session, const CommandLineOptions& options,
                        std::string* error);

// Reads or writes a whole state file.
bool ReadStateFile(const std::string& path, std::vector<std::uint8_t>* bytes, std::string* error);
bool WriteStateFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                    std::string* error);

}  // namespace trivo
