// A host that hears nothing: for tests that drive Process and the designs
// without looking at notices or brackets.
#pragma once

#include <cstdint>

#include "engine/host_port.h"

namespace trivo::test {

class QuietHost : public HostPort {
 public:
  void ParameterChanged(std::int32_t) override {}
  void BeginCriticalChange() override {}
  void EndCriticalChange() override {}
  void SlopeListChanged(std::int32_t) override {}
};

}  // namespace trivo::test
