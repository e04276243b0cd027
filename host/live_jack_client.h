// The JACK client of `orvane live`: "trivo4way" with the input ports in_left
// and in_right and the output ports left_band1..left_band4 and
// right_band1..right_band4, its callbacks handed to the live processor, and
// the server's notices (xruns, new rate or buffer size, shutdown) kept for
// the user-interface thread to look at.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "host/jack_library.h"
#include "host/live_processor.h"

namespace trivo {

constexpr const char* kLiveClientName = "trivo4way";
constexpr std::array<const char*, 2> kLiveInputPorts = {"in_left", "in_right"};
constexpr std::array<const char*, 8> kLiveOutputPorts = {
    "left_band1",  "left_band2",  "left_band3",  "left_band4",
    "right_band1", "right_band2", "right_band3", "right_band4"};

class LiveJackClient {
 public:
  // [ui] Opens the client on the running server (it never starts one) and
  // registers the ten ports, loading libjack first. Null with one line naming
  // the problem.
  static std::unique_ptr<LiveJackClient> Open(std::string* error);
  // Deactivates and closes the client.
  ~LiveJackClient();
  LiveJackClient(const LiveJackClient&) = delete;
  LiveJackClient& operator=(const LiveJackClient&) = delete;

  std::uint32_t sampleRate() const;
  std::uint32_t bufferSize() const;

  // [ui] Sets the callbacks (the processor runs each period) and activates
  // the client. False with the reason.
  bool Activate(LiveProcessor& processor, std::string* error);
  // [ui] Stops the callbacks (nothing when the server is gone).
  void Deactivate();

  // [ui] Connects the sources to in_left, in_right and the eight outputs to
  // the destinations, after checking that every named port exists and
  // points the right way: one missing port is named and then nothing is
  // connected. Empty lists connect nothing.
  bool Connect(const std::vector<std::string>& sources,
               const std::vector<std::string>& destinations, std::string* error);

  // [any] What the server told.
  std::uint64_t xruns() const { return xruns_.load(); }
  bool serverGone() const { return serverGone_.load(); }
  std::string shutdownReason() const;
  // The rate and buffer size the server announced last.
  std::int32_t announcedRate() const { return announcedRate_.load(); }
  std::int32_t announcedBufferSize() const { return announcedBufferSize_.load(); }

 private:
  LiveJackClient(const JackLibrary& jack, jack_client_t* client) : jack_(jack), client_(client) {}
  static int OnProcess(jack_nframes_t frames, void* self);
  static int OnXrun(void* self);
  static int OnBufferSize(jack_nframes_t frames, void* self);
  static int OnSampleRate(jack_nframes_t rate, void* self);
  static void OnShutdown(jack_status_t code, const char* reason, void* self);
  bool CheckPorts(const std::vector<std::string>& names, unsigned long direction,
                  const char* option, std::string* error) const;

  const JackLibrary& jack_;
  jack_client_t* client_;
  std::array<jack_port_t*, 2> inputs_{};
  std::array<jack_port_t*, 8> outputs_{};
  LiveProcessor* processor_ = nullptr;
  bool active_ = false;
  std::atomic<std::uint64_t> xruns_{0};
  std::atomic<bool> serverGone_{false};
  std::atomic<std::int32_t> announcedRate_{0};
  std::atomic<std::int32_t> announcedBufferSize_{0};
  // The shutdown reason, written once by the notification before
  // serverGone_ is set.
  char reason_[256] = {};
};

}  // namespace trivo
