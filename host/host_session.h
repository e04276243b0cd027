// One loaded effect instance and the host's answers to its callbacks: block
// size, sample rate and integer sample width, pin formats, the stored state,
// parameter announcements and list replacements, notices, the modal notice,
// pin counts and the critical-change bracket.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/callback_trace.h"
#include "host/critical_change_lock.h"
#include "host/effect_library.h"
#include "host/parameter_table.h"
#include "host/pin_conversion.h"
#include "host/state_stream.h"
#include "shell/kv_effect.h"

namespace trivo {

struct SessionConfig {
  std::int32_t blockSize = 512;
  std::int32_t sampleRate = 48000;
  // The format the host puts on every pin until the effect changes it; its
  // integer width is what opcode 17 reports (32-bit only for s32).
  PinSampleFormat pinFormat = PinSampleFormat::kFloat64;
  std::int32_t hostValue = 0;
  // The host's window handed to LoadEffect: the owner of the effect's editor.
  kv::WindowHandle parentWindow = nullptr;
  std::ostream* trace = nullptr;  // --trace: one line per callback
};

// The outcome of handing a stored state back to the effect.
struct StateLoadResult {
  std::size_t bytesRead = 0;  // bytes the effect took
  std::size_t shortfall = 0;  // bytes it asked for beyond the end (zero-filled)
  std::size_t bytesLeft = 0;  // stored bytes it did not take
  bool exact() const { return shortfall == 0 && bytesLeft == 0; }
};

class HostSession {
 public:
  // Creates the instance through LoadEffect; null when the library returns
  // none (*error says so).
  static std::unique_ptr<HostSession> Create(const EffectLibrary& library,
                                             const SessionConfig& config, std::string* error);
  // Stops a running instance and destroys it through UnLoadEffect.
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  kv::KVEffect* effect() const { return effect_; }
  const EffectProps& props() const { return props_; }
  const SessionConfig& config() const { return config_; }

  // [ui] Asks the effect to announce its parameters into a fresh table.
  void RegisterParameters();
  const ParameterTable& parameters() const { return parameters_; }
  // [ui] Slots 10 and 11.
  void SetParameter(std::int32_t index, const void* value);
  std::int32_t GetParameter(std::int32_t index, void* value);

  // [ui] Slot 17: the bytes the effect writes, in order.
  std::vector<std::uint8_t> SaveState();
  // [ui] Slot 18 with the given stored bytes.
  StateLoadResult LoadState(std::vector<std::uint8_t> stored);

  // [ui] Slots 2 and 4.
  void Start();
  void Stop();
  bool running() const { return running_; }
  // The most samples a block may carry: the count the host reported for
  // Start, or the count of a later pin format change while running.
  std::int32_t effectBlockLength() const { return effectBlockLength_; }

  // [audio] One Process call under the critical-change lock, waiting while a
  // bracket is open. False when it was not run.
  bool Process(kv::PinBuffer** inputs, kv::PinBuffer** outputs);
  // [audio] The same, but gives up at once while a bracket is open (for a
  // real-time thread that must not wait).
  bool TryProcess(kv::PinBuffer** inputs, kv::PinBuffer** outputs);

  // [audio] Runs block() under the critical-change lock when the lock can be
  // taken at once, else returns false without running it. Inside block the
  // pin formats hold still and ProcessHeld may be called.
  template <typename Block>
  bool TryWithProcessingLock(Block&& block) {
    if (!bracket_.EnterProcessing(false)) return false;
    block();
    bracket_.LeaveProcessing();
    return true;
  }
  // [audio] Process, only inside TryWithProcessingLock's block.
  void ProcessHeld(kv::PinBuffer** inputs, kv::PinBuffer** outputs) {
    effect_->Process(inputs, outputs, 0);
  }

  // [ui] A new rate or block size of the host, while the instance is
  // stopped: the host's answers follow it and the effect is told through
  // slot 19 or 20 (flag 1).
  void ChangeSampleRate(std::int32_t rate);
  void ChangeBlockSize(std::int32_t size);

  // Pin formats as the effect last set them (opcodes 6 and 7).
  PinSampleFormat inputFormat(int pin) const;
  PinSampleFormat outputFormat(int pin) const;
  std::int32_t inputPins() const { return props_.inputPins; }
  std::int32_t outputPins() const { return props_.outputPins; }

  // What the effect told the host.
  const std::vector<std::int32_t>& changedParameters() const { return changed_; }
  const std::vector<std::intptr_t>& modalNotices() const { return modal_; }
  int listReplacements() const { return listReplacements_; }
  const CriticalChangeLock& bracket() const { return bracket_; }
  // [ui] Forgets the notices and modal notices so far (a long-running host
  // that does not read them keeps them from growing without end).
  void ClearNotices();

  // The host callback handed to LoadEffect.
  static std::int32_t Callback(kv::KVEffect* effect, std::int32_t opcode, std::intptr_t a,
                               std::intptr_t b);

 private:
  HostSession(const EffectLibrary& library, const SessionConfig& config);
  std::int32_t Answer(std::int32_t opcode, std::intptr_t a, std::intptr_t b);
  void FillPinFormat(kv::PinFormat* record) const;
  std::int32_t AdoptPinFormat(std::vector<PinSampleFormat>* pins, std::intptr_t pin,
                              const kv::PinFormat* record);
  bool RunProcess(kv::PinBuffer** inputs, kv::PinBuffer** outputs, bool wait);

  const EffectLibrary& library_;
  SessionConfig config_;
  EffectProps props_;
  kv::KVEffect* effect_ = nullptr;
  CallbackTrace trace_;
  CriticalChangeLock bracket_;
  ParameterTable parameters_;
  StateStream state_;
  std::vector<PinSampleFormat> inputFormats_;
  std::vector<PinSampleFormat> outputFormats_;
  std::vector<std::int32_t> changed_;
  std::vector<std::intptr_t> modal_;
  int listReplacements_ = 0;
  bool running_ = false;
  std::int32_t effectBlockLength_ = 0;
};

}  // namespace trivo
