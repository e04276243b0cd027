/*
 * Turns each host callback into one line of text on a stream that several threads may share. Line
 * builds the whole text from local data first and takes the mutex only to write and flush it, so a
 * slow stream delays other callers but formatting does not.
 */
#include "host/callback_trace.h"

#include <cstdio>
#include <string>

#include "shell/kv_effect.h"

namespace trivo {
namespace {

// An opcode not listed here has its b printed as a signed decimal, so one that passes an address
// there needs a case of its own.
bool PassesAddressInB(std::int32_t opcode) {
  switch (opcode) {
    case kv::kHostSetInputFormat:
    case kv::kHostSetOutputFormat:
    case kv::kHostGetPinFormat:
    case kv::kHostWriteState:
    case kv::kHostReadState:
    case kv::kHostAnnounceParameter:
    case kv::kHostReplaceValueList: return true;
    default: return false;
  }
}

}  // namespace

const char* HostOpcodeName(std::int32_t opcode) {
  switch (opcode) {
    case kv::kHostInputCountBase: return "InputCount";
    case kv::kHostOutputCountBase: return "OutputCount";
    case kv::kHostSetInputFormat: return "SetInputFormat";
    case kv::kHostSetOutputFormat: return "SetOutputFormat";
    case kv::kHostGetPinFormat: return "GetPinFormat";
    case kv::kHostGetFact: return "GetFact";
    case kv::kHostWriteState: return "WriteState";
    case kv::kHostReadState: return "ReadState";
    case kv::kHostIntegerWidth: return "IntegerWidth";
    case kv::kHostAnnounceParameter: return "AnnounceParameter";
    case kv::kHostParameterChanged: return "ParameterChanged";
    case kv::kHostReplaceValueList: return "ReplaceValueList";
    case kv::kHostModal: return "Modal";
    case kv::kHostInputPins: return "InputPins";
    case kv::kHostOutputPins: return "OutputPins";
    case kv::kHostBeginCriticalChange: return "BeginCriticalChange";
    case kv::kHostEndCriticalChange: return "EndCriticalChange";
    default: return "unknown";
  }
}

void CallbackTrace::Line(std::int32_t opcode, std::intptr_t a, std::intptr_t b,
                         std::int32_t result) {
  if (stream_ == nullptr) return;
  // Either form fits in 32 characters: a 64-bit address needs 19 with its prefix and terminator, a
  // signed 64-bit decimal at most 21.
  char b_text[32];
  if (PassesAddressInB(opcode)) {
    std::snprintf(b_text, sizeof b_text, "0x%llx",
                  static_cast<unsigned long long>(static_cast<std::uintptr_t>(b)));
  } else {
    std::snprintf(b_text, sizeof b_text, "%lld", static_cast<long long>(b));
  }
  const std::string line = "callback " + std::to_string(opcode) + " " + HostOpcodeName(opcode) +
                           " a=" + std::to_string(static_cast<long long>(a)) + " b=" + b_text +
                           " -> " + std::to_string(result) + "\n";
  // The flush happens under the lock too, so a line is handed on whole before the next one starts.
  std::lock_guard<std::mutex> lock(mutex_);
  *stream_ << line << std::flush;
}

}  // namespace trivo
