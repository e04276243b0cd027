// What the engine needs of the host: parameter notices, the critical-change
// bracket and the replacement of the slope list. The shell implements it on
// the host callback; tests implement it with a recorder.
#pragma once

#include <cstdint>

namespace trivo {

class HostPort {
 public:
  virtual ~HostPort() = default;
  // Callback opcode 29: parameter index changed its value.
  virtual void ParameterChanged(std::int32_t index) = 0;
  // Callback opcodes 131/132: the host runs no Process in between.
  virtual void BeginCriticalChange() = 0;
  virtual void EndCriticalChange() = 0;
  // Callback opcode 30: the value list of parameter 13 is now the slope list
  // of this prototype (an empty list for a value outside the enumeration).
  virtual void SlopeListChanged(std::int32_t prototype) = 0;
};

// RAII form of the bracket.
class CriticalChange {
 public:
  explicit CriticalChange(HostPort& host) : host_(host) { host_.BeginCriticalChange(); }
  ~CriticalChange() { host_.EndCriticalChange(); }
  CriticalChange(const CriticalChange&) = delete;
  CriticalChange& operator=(const CriticalChange&) = delete;

 private:
  HostPort& host_;
};

}  // namespace trivo
