/*
 * Plays the host's side of the callback interface for the instances under test. HostCallback is a
 * plain function, so it finds its host through one file-wide pointer that the latest constructed
 * FuzzHost sets; a host must therefore exist before an instance calls back. Answer handles each
 * opcode, moving state bytes in and out and counting brackets, and malformed calls end in Fail.
 */
#include "support/fuzz_host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace trivo_fuzz {
namespace {

FuzzHost* liveHost = nullptr;

}  // namespace

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

FuzzHost::FuzzHost() { liveHost = this; }

FuzzHost::~FuzzHost() {
  // Cleared only when it still points here, so that destroying an older host does not unhook a
  // newer one.
  if (liveHost == this) liveHost = nullptr;
}

// Only the pointer is kept, so the bytes must outlive the reads; each call rewinds to the first
// byte.
void FuzzHost::ServeState(const std::uint8_t* bytes, std::size_t size) {
  state_ = bytes;
  stateSize_ = size;
  readPosition_ = 0;
}

void FuzzHost::CheckBracketsClosed() const {
  if (bracketDepth_ != 0) Fail("critical-change bracket left open");
}

void FuzzHost::CheckMayProcess() const {
  if (bracketDepth_ != 0) Fail("Process inside a critical-change bracket");
}

std::int32_t FuzzHost::Answer(std::int32_t opcode, std::intptr_t a, std::intptr_t b) {
  switch (opcode) {
    case kv::kHostGetFact:
      return a == 0 ? blockSize : a == 1 ? sampleRate : 0;
    case kv::kHostIntegerWidth:
      return integerWidth;
    case kv::kHostGetPinFormat: {
      if (b == 0) Fail("opcode 8 without a record");
      auto* record = reinterpret_cast<kv::PinFormat*>(b);
      record->formatFlags = pinFormatFlags;
      record->sampleCount = pinSampleCount;
      return 1;
    }
    case kv::kHostWriteState: {
      if (a < 0 || (a > 0 && b == 0)) Fail("opcode 13 with a bad item");
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(b);
      written.insert(written.end(), bytes, bytes + a);
      return 1;
    }
    case kv::kHostReadState: {
      if (a < 0 || (a > 0 && b == 0)) Fail("opcode 14 with a bad item");
      const std::size_t wanted = static_cast<std::size_t>(a);
      const std::size_t left = stateSize_ - readPosition_;
      const std::size_t given = wanted < left ? wanted : left;
      // Skipped for zero bytes, as state_ is null until ServeState is called and memcpy must not
      // get a null pointer.
      if (given > 0) std::memcpy(reinterpret_cast<void*>(b), state_ + readPosition_, given);
      readPosition_ += given;
      // With 10 bytes left and 16 wanted, 10 are copied, the answer is 0 and later reads find
      // nothing left.
      return given == wanted ? 1 : 0;
    }
    case kv::kHostInputPins:
      return inputPins;
    case kv::kHostOutputPins:
      return outputPins;
    case kv::kHostBeginCriticalChange:
      ++bracketDepth_;
      return 1;
    case kv::kHostEndCriticalChange:
      // Checked before the decrement, so the depth never goes below zero.
      if (bracketDepth_ == 0) Fail("bracket closed that was never opened");
      --bracketDepth_;
      return 1;
    case kv::kHostSetInputFormat:
    case kv::kHostSetOutputFormat:
    case kv::kHostAnnounceParameter:
    case kv::kHostReplaceValueList:
      // The record lives only for the call; it must at least be there.
      if (b == 0) Fail("record missing from a pin format or parameter call");
      return 1;
    default:
      return 0;
  }
}

std::int32_t HostCallback(kv::KVEffect*, std::int32_t opcode, std::intptr_t a, std::intptr_t b) {
  if (liveHost == nullptr) Fail("callback without a host");
  return liveHost->Answer(opcode, a, b);
}

LoadedPlugIn::LoadedPlugIn()
    : effect_(static_cast<trivo::PlugIn*>(LoadEffect(&HostCallback, 1234, nullptr))) {
  if (effect_ == nullptr) Fail("LoadEffect gave no instance");
}

LoadedPlugIn::~LoadedPlugIn() { UnLoadEffect(effect_); }

}  // namespace trivo_fuzz
