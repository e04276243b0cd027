/*
 * Translates notifications from the engine and the setup dialogs into host opcodes, all sent
 * through Call, which answers 0 when there is no callback.
 */
#include "shell/host_callback_port.h"

#include "shell/parameter_records.h"

namespace trivo {

std::int32_t HostCallbackPort::Call(std::int32_t opcode, std::intptr_t a, std::intptr_t b) {
  return callback_ != nullptr ? callback_(effect_, opcode, a, b) : 0;
}

void HostCallbackPort::ParameterChanged(std::int32_t index) {
  Call(kv::kHostParameterChanged, index, 0);
}

void HostCallbackPort::BeginCriticalChange() { Call(kv::kHostBeginCriticalChange, 0, 0); }

void HostCallbackPort::EndCriticalChange() { Call(kv::kHostEndCriticalChange, 0, 0); }

void HostCallbackPort::ModalNotice(std::int32_t a, std::int32_t b) { Call(kv::kHostModal, a, b); }

void HostCallbackPort::SlopeListChanged(std::int32_t prototype) {
  // The records live on this stack frame, so the descriptor's address is valid only until the
  // callback returns.
  ParameterRecords records;
  BuildSlopeListReplacement(prototype, table_, records);
  Call(kv::kHostReplaceValueList, 16, reinterpret_cast<std::intptr_t>(&records.descriptor));
}

}  // namespace trivo
