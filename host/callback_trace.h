// The --trace output: one line per host callback on a stream, with the
// opcode, its name, the arguments and the host's answer.
#pragma once

#include <cstdint>
#include <mutex>
#include <ostream>

namespace trivo {

// The name of a callback opcode, "unknown" for others.
const char* HostOpcodeName(std::int32_t opcode);

class CallbackTrace {
 public:
  explicit CallbackTrace(std::ostream* stream) : stream_(stream) {}
  bool enabled() const { return stream_ != nullptr; }
  // "callback 11 GetFact a=0 b=1 -> 512"; a and b of opcodes that pass an
  // address are shown in hexadecimal.
  void Line(std::int32_t opcode, std::intptr_t a, std::intptr_t b, std::int32_t result);

 private:
  std::ostream* stream_;
  std::mutex mutex_;  // lines from the processing thread must not interleave
};

}  // namespace trivo
