// The host the fuzzers load the effect into: answers every callback opcode
// from facts the fuzzer sets, serves the stored state (opcode 14) from a byte
// span, keeps what opcode 13 writes, and checks that every critical-change
// bracket (131/132) is closed again and that Process never runs inside one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/kv_effect.h"
#include "shell/plug_in.h"

namespace trivo_fuzz {

class FuzzHost {
 public:
  FuzzHost();  // becomes the host that HostCallback answers for
  ~FuzzHost();
  FuzzHost(const FuzzHost&) = delete;
  FuzzHost& operator=(const FuzzHost&) = delete;

  // Facts the host reports.
  std::int32_t blockSize = 512;        // opcode 11, a = 0
  std::int32_t sampleRate = 48000;     // opcode 11, a = 1
  std::int32_t integerWidth = 0;       // opcode 17; 2 means 32-bit integers
  std::int32_t inputPins = 2;          // opcode 129
  std::int32_t outputPins = 8;         // opcode 130
  std::int32_t pinSampleCount = 512;   // what opcode 8 reports
  std::int32_t pinFormatFlags = 0x02;  // what opcode 8 reports

  // The stored state opcode 14 reads from; a read past its end gets what is
  // left and leaves the rest of the effect's buffer alone.
  void ServeState(const std::uint8_t* bytes, std::size_t size);
  std::vector<std::uint8_t> written;  // everything opcode 13 received

  // Aborts when a bracket is still open (call after each slot returns).
  void CheckBracketsClosed() const;
  // Aborts when Process would run inside a bracket.
  void CheckMayProcess() const;

  std::int32_t Answer(std::int32_t opcode, std::intptr_t a, std::intptr_t b);

 private:
  const std::uint8_t* state_ = nullptr;
  std::size_t stateSize_ = 0;
  std::size_t readPosition_ = 0;
  int bracketDepth_ = 0;
};

// The callback handed to LoadEffect; forwards to the live FuzzHost.
std::int32_t HostCallback(kv::KVEffect* effect, std::int32_t opcode, std::intptr_t a,
                          std::intptr_t b);

// One instance created through LoadEffect and destroyed through UnLoadEffect.
class LoadedPlugIn {
 public:
  LoadedPlugIn();
  ~LoadedPlugIn();
  LoadedPlugIn(const LoadedPlugIn&) = delete;
  LoadedPlugIn& operator=(const LoadedPlugIn&) = delete;
  trivo::PlugIn& operator*() { return *effect_; }
  trivo::PlugIn* operator->() { return effect_; }

 private:
  trivo::PlugIn* effect_;
};

// Prints the message on stderr and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const char* what);

}  // namespace trivo_fuzz
