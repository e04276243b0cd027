// The engine's and the setup dialogs' view of the host, implemented on the
// host callback of one effect instance. Called on the user-interface thread
// (setters, redesigns, the editor's load and save buttons).
#pragma once

#include <cstdint>

#include "engine/host_port.h"
#include "setups/setup_ports.h"
#include "shell/kv_effect.h"
#include "shell/value_table.h"

namespace trivo {

class HostCallbackPort final : public HostPort, public HostModalNotice {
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
  // Opcode 128 around the setup file dialogs: a 0 before, 1 after; b 0.
  void ModalNotice(std::int32_t a, std::int32_t b) override;

 private:
  std::int32_t Call(std::int32_t opcode, std::intptr_t a, std::intptr_t b);

  kv::KVEffect* effect_;
  kv::HostCallback callback_;
  const ValueTable& table_;
};

}  // namespace trivo
