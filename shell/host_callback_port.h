// The engine's view of the host, implemented on the host callback of one
// effect instance. Called on the user-interface thread (setters, redesigns).
#pragma once

#include <cstdint>

#include "engine/host_port.h"
#include "shell/kv_effect.h"
#include "shell/value_table.h"

namespace trivo {

class HostCallbackPort final : public HostPort {
 public:
  // effect is passed as the first argument of every call; table supplies the
  // value addresses of the slope lists. Both outlive the port.
  HostCallbackPort(kv::KVEffect* effect, kv::HostCallback callback, const ValueTable& table)
      : effect_(effect), callback_(callback), table_(table) {}

  void ParameterChanged(std::int32_t index) override;
  void BeginCriticalChange() override;
  void EndCriticalChange() override;
  // Opcode 30 with a = 16 and a descriptor holding only index 13 and the new list.
  void SlopeListChanged(std::int32_t prototype) override;

 private:
  std::int32_t Call(std::int32_t opcode, std::intptr_t a, std::intptr_t b);

  kv::KVEffect* effect_;
  kv::HostCallback callback_;
  const ValueTable& table_;
};

}  // namespace trivo
