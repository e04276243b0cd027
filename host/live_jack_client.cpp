/*
 * Registers a client with a running JACK server and bridges the server's C callbacks to the live
 * processor. Open builds the object with its ports, Activate installs the callbacks and starts
 * them, and Connect belongs after that, since JACK makes connections only to the ports of an
 * active client. Each client callback gets the object as its void pointer: the process callback
 * hands port buffers to LiveProcessor::Cycle, the others leave their news in atomics that the
 * accessors read. JACK keeps that pointer, so the object must outlive the open client, which its
 * destructor closes.
 */
#include "host/live_jack_client.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace trivo {
namespace {

// libjack's own messages: kept from the terminal while the client opens (the
// one line of the failure says it all), shown with a prefix afterwards.
void QuietJackMessage(const char*) {}
void ShowJackMessage(const char* message) { std::fprintf(stderr, "orvane: jack: %s\n", message); }

// jack_client_open with the standard error stream sent to /dev/null: the
// Berkeley DB under JACK's metadata writes straight to it when its shared
// environment was made by a program of the other architecture (i386 beside
// x86_64), which live does not use.
jack_client_t* OpenQuietly(const JackLibrary& jack, jack_status_t* status) {
  // Text buffered before the switch must still reach the real stream, so it is flushed first.
  std::fflush(stderr);
  // The duplicate is the way back to the real stream. If dup or open fails, both redirections are
  // skipped and the client is opened with its noise visible.
  const int saved = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  jack_client_t* client = jack.client_open(kLiveClientName, JackNoStartServer, status);
  // Flushing before the restore sends text buffered during the open to /dev/null instead of the
  // terminal.
  std::fflush(stderr);
  if (saved >= 0 && null >= 0) dup2(saved, STDERR_FILENO);
  if (null >= 0) close(null);
  if (saved >= 0) close(saved);
  return client;
}

// Used for messages only. A variable that is set but empty counts as unset and gives "default".
std::string ServerName() {
  const char* name = std::getenv("JACK_DEFAULT_SERVER");
  return name != nullptr && *name != '\0' ? name : "default";
}

// The status is a set of bits and several may be set at once, so the order of the tests picks the
// message. JackFailure with JackServerFailed (0x11) reports that no server is running, while
// JackFailure alone matches no test and ends as "status 0x1".
std::string OpenFailure(jack_status_t status) {
  const std::string server = "the JACK server \"" + ServerName() + "\"";
  if ((status & JackServerFailed) != 0) return "live: no JACK server is running (" + server + ")";
  if ((status & JackNameNotUnique) != 0) {
    return std::string("live: a JACK client named ") + kLiveClientName + " is already there";
  }
  if ((status & JackVersionError) != 0) return "live: " + server + " speaks another version";
  if ((status & JackShmFailure) != 0) return "live: no shared memory with " + server;
  return "live: " + server + " refused the client (status 0x" +
         [&] {
           char hex[16];
           std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(status));
           return std::string(hex);
         }() +
         ")";
}

}  // namespace

std::unique_ptr<LiveJackClient> LiveJackClient::Open(std::string* error) {
  const JackLibrary* library = LoadJackLibrary(error);
  if (library == nullptr) return nullptr;
  const JackLibrary& jack = *library;
  // These handlers belong to the library, not to a client, so they can and must be set before the
  // open. After success only the error handler is replaced; info messages stay muted.
  jack.set_error_function(&QuietJackMessage);
  jack.set_info_function(&QuietJackMessage);
  jack_status_t status{};
  jack_client_t* client = OpenQuietly(jack, &status);
  if (client == nullptr) {
    *error = OpenFailure(status);
    return nullptr;
  }
  jack.set_error_function(&ShowJackMessage);
  // From here the unique_ptr owns the client: a failed registration below returns null, and the
  // destructor closes the client together with the ports registered so far.
  std::unique_ptr<LiveJackClient> live(new LiveJackClient(jack, client));
  for (std::size_t i = 0; i < live->inputs_.size(); ++i) {
    live->inputs_[i] = jack.port_register(client, kLiveInputPorts[i], JACK_DEFAULT_AUDIO_TYPE,
                                          JackPortIsInput, 0);
    if (live->inputs_[i] == nullptr) {
      *error = std::string("live: the JACK port ") + kLiveInputPorts[i] + " cannot be registered";
      return nullptr;
    }
  }
  for (std::size_t o = 0; o < live->outputs_.size(); ++o) {
    live->outputs_[o] = jack.port_register(client, kLiveOutputPorts[o], JACK_DEFAULT_AUDIO_TYPE,
                                           JackPortIsOutput, 0);
    if (live->outputs_[o] == nullptr) {
      *error =
          std::string("live: the JACK port ") + kLiveOutputPorts[o] + " cannot be registered";
      return nullptr;
    }
  }
  // Seeded by hand so that the announced values are real before any notification arrives; Activate
  // passes this rate on to the processor.
  live->announcedRate_.store(static_cast<std::int32_t>(jack.get_sample_rate(client)));
  live->announcedBufferSize_.store(static_cast<std::int32_t>(jack.get_buffer_size(client)));
  return live;
}

// Deactivation comes first so that no process callback is using the object while the client
// closes. The close itself is made even when the server is gone.
LiveJackClient::~LiveJackClient() {
  Deactivate();
  jack_.client_close(client_);
}

std::uint32_t LiveJackClient::sampleRate() const { return jack_.get_sample_rate(client_); }
std::uint32_t LiveJackClient::bufferSize() const { return jack_.get_buffer_size(client_); }

bool LiveJackClient::Activate(LiveProcessor& processor, std::string* error) {
  // Set before any callback is installed, because OnProcess uses the pointer without a null check.
  // The processor must therefore live until the client is deactivated.
  processor_ = &processor;
  processor.SetServerRate(static_cast<std::uint32_t>(announcedRate_.load()));
  // JACK accepts callbacks only while the client is inactive, so all of them are set before
  // activate. The first refusal ends the chain.
  if (jack_.set_process_callback(client_, &OnProcess, this) != 0 ||
      jack_.set_xrun_callback(client_, &OnXrun, this) != 0 ||
      jack_.set_buffer_size_callback(client_, &OnBufferSize, this) != 0 ||
      jack_.set_sample_rate_callback(client_, &OnSampleRate, this) != 0) {
    *error = "live: the JACK callbacks cannot be set";
    return false;
  }
  jack_.on_info_shutdown(client_, &OnShutdown, this);
  if (jack_.activate(client_) != 0) {
    *error = "live: the JACK client cannot be activated";
    return false;
  }
  // Set only after success, so Deactivate leaves a client that never started alone.
  active_ = true;
  return true;
}

// Clearing the flag first makes a second call do nothing, as when the destructor follows an
// explicit Deactivate.
void LiveJackClient::Deactivate() {
  if (!active_) return;
  active_ = false;
  if (!serverGone_.load()) jack_.deactivate(client_);
}

// Runs on JACK's process thread. Port buffers are asked for in every cycle because JACK may move
// them between cycles. The local arrays must be as long as inputs_ and outputs_, so a change in
// the port counts has to reach them too. Returning 0 keeps the client in the graph.
int LiveJackClient::OnProcess(jack_nframes_t frames, void* self) {
  auto* live = static_cast<LiveJackClient*>(self);
  const float* in[2];
  float* out[8];
  for (std::size_t i = 0; i < live->inputs_.size(); ++i) {
    in[i] = static_cast<const float*>(live->jack_.port_get_buffer(live->inputs_[i], frames));
  }
  for (std::size_t o = 0; o < live->outputs_.size(); ++o) {
    out[o] = static_cast<float*>(live->jack_.port_get_buffer(live->outputs_[o], frames));
  }
  live->processor_->Cycle(in, out, frames);
  return 0;
}

int LiveJackClient::OnXrun(void* self) {
  static_cast<LiveJackClient*>(self)->xruns_.fetch_add(1);
  return 0;
}

// Only notes the size. Cycle copes with a longer period by cutting it into pieces, so audio need
// not wait for a reconfiguration.
int LiveJackClient::OnBufferSize(jack_nframes_t frames, void* self) {
  static_cast<LiveJackClient*>(self)->announcedBufferSize_.store(
      static_cast<std::int32_t>(frames));
  return 0;
}

int LiveJackClient::OnSampleRate(jack_nframes_t rate, void* self) {
  auto* live = static_cast<LiveJackClient*>(self);
  live->announcedRate_.store(static_cast<std::int32_t>(rate));
  // Told at once, so the cycles fall silent until the effect is prepared for the new rate: with
  // 48000 prepared and 44100 announced, silence lasts until Reconfigure has run with 44100.
  if (live->processor_ != nullptr) live->processor_->SetServerRate(rate);
  return 0;
}

void LiveJackClient::OnShutdown(jack_status_t, const char* reason, void* self) {
  auto* live = static_cast<LiveJackClient*>(self);
  // The text is complete before the flag is stored, and a later notice is ignored, so a reader
  // that has seen the flag never meets a half-written reason. Text beyond 255 characters is cut.
  if (!live->serverGone_.load()) {
    std::snprintf(live->reason_, sizeof live->reason_, "%s", reason != nullptr ? reason : "");
    live->serverGone_.store(true);
  }
}

std::string LiveJackClient::shutdownReason() const {
  return serverGone_.load() ? std::string(reason_) : std::string();
}

// The direction is that of the foreign port: a source feeding this client's inputs must itself be
// an output port, and a destination must be an input port.
bool LiveJackClient::CheckPorts(const std::vector<std::string>& names, unsigned long direction,
                                const char* option, std::string* error) const {
  for (const std::string& name : names) {
    const jack_port_t* port = jack_.port_by_name(client_, name.c_str());
    if (port == nullptr) {
      *error = std::string("live: ") + option + ": no JACK port " + name + " (nothing connected)";
      return false;
    }
    if ((static_cast<unsigned long>(jack_.port_flags(port)) & direction) == 0) {
      *error = std::string("live: ") + option + ": the JACK port " + name + " is not " +
               (direction == JackPortIsOutput ? "a source (an output port)"
                                              : "a destination (an input port)") +
               " (nothing connected)";
      return false;
    }
  }
  return true;
}

bool LiveJackClient::Connect(const std::vector<std::string>& sources,
                             const std::vector<std::string>& destinations, std::string* error) {
  // Both lists are checked before the first connection, so a misspelt destination does not leave
  // the sources connected.
  if (!CheckPorts(sources, JackPortIsOutput, "--connect-in", error) ||
      !CheckPorts(destinations, JackPortIsInput, "--connect-out", error)) {
    return false;
  }
  // Names pair with ports by position: a single source goes to in_left and leaves in_right
  // unconnected.
  for (std::size_t i = 0; i < sources.size() && i < inputs_.size(); ++i) {
    if (jack_.connect(client_, sources[i].c_str(), jack_.port_name(inputs_[i])) != 0) {
      *error = "live: --connect-in: " + sources[i] + " cannot be connected to " +
               jack_.port_name(inputs_[i]);
      return false;
    }
  }
  for (std::size_t o = 0; o < destinations.size() && o < outputs_.size(); ++o) {
    if (jack_.connect(client_, jack_.port_name(outputs_[o]), destinations[o].c_str()) != 0) {
      *error = std::string("live: --connect-out: ") + jack_.port_name(outputs_[o]) +
               " cannot be connected to " + destinations[o];
      return false;
    }
  }
  return true;
}

}  // namespace trivo
