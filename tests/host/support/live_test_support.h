// Helpers of the live tests: a JACK server of the test's own (the dummy
// driver, 48000 Hz, period 256, under a name no other test uses), orvane run
// in the background, and a test client that plays two tones into
// trivo4way's inputs and records its eight outputs.
#pragma once

#include <jack/jack.h>
#include <sys/types.h>

#include <array>
#include <atomic>
#include <string>
#include <vector>

#include "support/host_test_support.h"

namespace trivo::testing {

constexpr int kLiveTestRate = 48000;
constexpr int kLiveTestPeriod = 256;
// The limit of every wait of the live tests: only against hanging, and
// generous for a loaded machine, as each wait is on a condition.
constexpr double kLiveGuardSeconds = 120.0;

// jackd -d dummy under a name no other test uses at the time, made the
// default server of this process and of the programs it starts
// (JACK_DEFAULT_SERVER). Throws when no server comes up; ended when the
// object goes.
class JackTestServer {
 public:
  JackTestServer();
  ~JackTestServer();
  JackTestServer(const JackTestServer&) = delete;
  JackTestServer& operator=(const JackTestServer&) = delete;

  const std::string& name() const { return name_; }
  // Ends the server at once (SIGKILL), as a crash would.
  void Kill();

 private:
  static constexpr int kServerSlots = 6;
  static constexpr double kWaitForSlotSeconds = 300.0;
  // Takes the slot's name and starts its server when the slot is free.
  void TryStart(int slot);
  // Starts jackd under name_; pid_ stays -1 when it does not come up.
  void Start();
  std::string name_;
  pid_t pid_ = -1;
  int lock_ = -1;  // the name's lock file, held while the server lives
};

// orvane started in the background with its streams going to files.
class BackgroundOrvane {
 public:
  explicit BackgroundOrvane(const std::vector<std::string>& arguments);
  // Kills a program still running.
  ~BackgroundOrvane();
  BackgroundOrvane(const BackgroundOrvane&) = delete;
  BackgroundOrvane& operator=(const BackgroundOrvane&) = delete;

  // Sends the signal and waits for the end; the run's status and streams.
  ProgramRun Stop(int signal);
  // Waits for the end by itself (at most timeoutSeconds, then kills it).
  ProgramRun Wait(double timeoutSeconds);

 private:
  ProgramRun Collect(int status);
  ScratchDirectory streams_;
  pid_t pid_ = -1;
};

// The two tones, 100 Hz and 5 kHz, with other amplitudes on the right.
struct ToneMix {
  double low;
  double high;
};
constexpr ToneMix kLeftTones = {0.25, 0.25};
constexpr ToneMix kRightTones = {0.35, 0.15};
constexpr double kLowTone = 100.0;
constexpr double kHighTone = 5000.0;
// Sample n of a channel's tone mix at the test rate.
double ToneSample(const ToneMix& mix, long n);

// A JACK client "tester" with out_left, out_right (the tones, from its
// activation on) and in_1..in_8. Once all eight inputs are connected it
// records `frames` samples of each, then stops recording.
class ToneTester {
 public:
  explicit ToneTester(std::size_t frames);
  ~ToneTester();
  ToneTester(const ToneTester&) = delete;
  ToneTester& operator=(const ToneTester&) = delete;

  // Records afresh from the next period on.
  void RecordAgain() { again_.store(true); }
  // Asks the server for another period (jack_set_buffer_size); 0 on success.
  int SetPeriod(jack_nframes_t frames) { return jack_set_buffer_size(client_, frames); }
  // Waits until the recording is complete (false after timeoutSeconds).
  bool WaitForRecording(double timeoutSeconds) const;
  // Waits until at least `count` connections were made to the tester's
  // ports (false after timeoutSeconds).
  bool WaitForConnections(int count, double timeoutSeconds) const;
  const std::vector<float>& recorded(int output) const { return recorded_[output]; }
  int connectionsMade() const { return connections_.load(); }

  // The port lists for orvane's --connect-in and --connect-out.
  static std::string SourcesArgument();
  static std::string DestinationsArgument();

 private:
  static int OnProcess(jack_nframes_t frames, void* self);
  static void OnConnect(jack_port_id_t a, jack_port_id_t b, int connect, void* self);

  jack_client_t* client_ = nullptr;
  std::array<jack_port_t*, 2> out_{};
  std::array<jack_port_t*, 8> in_{};
  std::array<std::vector<float>, 8> recorded_;
  std::size_t wanted_;
  long played_ = 0;
  std::size_t filled_ = 0;
  std::atomic<bool> complete_{false};
  std::atomic<bool> again_{false};
  std::atomic<int> connections_{0};
};

// The amplitude of the sine at frequency in samples [start, start + count) of
// a signal at the test rate, in dB (a whole number of periods in the span).
double ToneLevelDb(const float* samples, std::size_t count, double frequency);
double ToneLevelDb(const double* samples, std::size_t count, double frequency);

}  // namespace trivo::testing
