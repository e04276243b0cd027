/*
 * Appends each host callback to one list as a short string, so tests can check both what was
 * reported and in which order.
 */
#include "support/recording_host.h"

namespace editor_test {

void RecordingHost::ParameterChanged(std::int32_t index) {
  events.push_back("29:" + std::to_string(index));
}
void RecordingHost::BeginCriticalChange() { events.push_back("131"); }
void RecordingHost::EndCriticalChange() { events.push_back("132"); }
void RecordingHost::SlopeListChanged(std::int32_t prototype) {
  events.push_back("30:" + std::to_string(prototype));
}
void RecordingHost::ModalNotice(std::int32_t a, std::int32_t b) {
  events.push_back("128:" + std::to_string(a) + "," + std::to_string(b));
  if (onModal) onModal(a);
}

std::vector<int> RecordingHost::Notices() const {
  std::vector<int> indices;
  // The prefix includes the colon: "29:8" yields 8, while "131" and "30:1" are passed over.
  for (const std::string& e : events)
    if (e.compare(0, 3, "29:") == 0) indices.push_back(std::stoi(e.substr(3)));
  return indices;
}

}  // namespace editor_test
