// A host stand-in for the editor tests: records every parameter notice, the
// critical-change bracket, slope-list replacements and the modal notices
// around the file dialogs, in order, as short strings ("29:9", "131",
// "30:1", "128:0,0").
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/host_port.h"
#include "setups/setup_ports.h"

namespace editor_test {

class RecordingHost final : public trivo::HostPort, public trivo::HostModalNotice {
 public:
  void ParameterChanged(std::int32_t index) override;
  void BeginCriticalChange() override;
  void EndCriticalChange() override;
  void SlopeListChanged(std::int32_t prototype) override;
  void ModalNotice(std::int32_t a, std::int32_t b) override;

  // Called at each modal notice, after it was recorded.
  std::function<void(std::int32_t a)> onModal;

  std::vector<std::string> events;
  // The parameter indices of the recorded opcode-29 notices, in order.
  std::vector<int> Notices() const;
  void Clear() { events.clear(); }
};

}  // namespace editor_test
