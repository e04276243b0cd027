// The real-time side of `orvane live`: one JACK period of the two input
// ports through the started effect into the eight output ports. The cycle
// converts the ports' floats onto the effect's pins and back, in pieces no
// longer than the effect's buffers, and calls Process. It never blocks,
// never allocates and never waits for the user-interface thread: it only
// tries the critical-change lock, and while the user-interface thread holds
// the bracket (opcodes 131/132) the cycle is silent and counted.
//
// Threads: Prepare, Reconfigure and the figures run on the user-interface
// thread; Cycle runs on the JACK process thread; SetServerRate on JACK's
// notification thread.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "host/host_session.h"
#include "host/pin_bank.h"

namespace trivo {

// What the cycles did, for the report at exit.
struct LiveFigures {
  std::uint64_t cycles = 0;          // process callbacks
  std::uint64_t bracketSilent = 0;   // silent: the critical-change bracket was open
  std::uint64_t unreadySilent = 0;   // silent: paused for a reconfiguration or a new rate
  std::uint64_t longestBracketRun = 0;  // the most bracket-silent cycles in a row
  std::uint64_t worstCycleNs = 0;    // the longest callback
  std::uint64_t worstBudgetNs = 0;   // the period's length at the worst callback
};

class LiveProcessor {
 public:
  // The session must outlive the processor.
  explicit LiveProcessor(HostSession& session) : session_(session) {}
  // Stops a started instance.
  ~LiveProcessor();
  LiveProcessor(const LiveProcessor&) = delete;
  LiveProcessor& operator=(const LiveProcessor&) = delete;

  // [ui] Before the JACK client is activated: checks the pin counts, starts
  // the instance at the session's rate and block size and sizes the pins.
  // False with the reason in *error.
  bool Prepare(std::string* error);
  // [ui] Gives the effect a new server rate or buffer size as the host
  // interface has it: the cycles pause (silent) until the callback in
  // progress is over, then Stop, SampleRateChanged or BlockSizeChanged,
  // Start, and the pins sized again. Nothing when both are unchanged.
  void Reconfigure(std::int32_t rate, std::int32_t blockSize);
  // [ui] Stops the instance; the JACK client must be deactivated first.
  void Stop();

  // [notification] The server's rate: cycles stay silent while it differs
  // from the rate the effect's filters were designed for.
  void SetServerRate(std::uint32_t rate) { serverRate_.store(rate); }

  // [audio] One period: frames samples from inputs[0..1] into outputs[0..7]
  // (pin order: left bands 1-4, right bands 1-4).
  void Cycle(const float* const* inputs, float* const* outputs, std::uint32_t frames);

  // [any] The figures so far.
  LiveFigures figures() const;

 private:
  void SizePins();
  void Silence(float* const* outputs, std::uint32_t frames) const;
  // [audio] Inside the lock: the frames in pieces of at most capacity_.
  void RunPieces(const float* const* inputs, float* const* outputs, std::uint32_t frames);

  HostSession& session_;
  bool started_ = false;
  PinBank pins_;  // capacity: the samples each piece may carry
  std::array<std::vector<double>, kBlockInputs> normalised_;  // one piece of each input

  // The pause handshake: the user-interface thread sets paused_ and waits
  // while inCycle_ is set; a cycle that finds paused_ after setting
  // inCycle_ stays silent.
  std::atomic<bool> paused_{true};
  std::atomic<bool> inCycle_{false};
  std::atomic<std::uint32_t> serverRate_{0};
  std::atomic<std::uint32_t> preparedRate_{0};

  std::atomic<std::uint64_t> cycles_{0};
  std::atomic<std::uint64_t> bracketSilent_{0};
  std::atomic<std::uint64_t> unreadySilent_{0};
  std::uint64_t bracketRun_ = 0;  // [audio] bracket-silent cycles in a row up to now
  std::atomic<std::uint64_t> longestBracketRun_{0};
  std::atomic<std::uint64_t> worstCycleNs_{0};
  std::atomic<std::uint64_t> worstBudgetNs_{0};
};

}  // namespace trivo
