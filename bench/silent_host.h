// The host side of an instance that a benchmark drives alone: every notice
// from the effect is dropped.
#ifndef TRIVO_BENCH_SILENT_HOST_H
#define TRIVO_BENCH_SILENT_HOST_H

#include <cstdint>

#include "engine/host_port.h"

namespace trivo::bench {

class SilentHost : public HostPort {
 public:
  void ParameterChanged(std::int32_t) override {}
  void BeginCriticalChange() override {}
  void EndCriticalChange() override {}
  void SlopeListChanged(std::int32_t) override {}
};

}  // namespace trivo::bench

#endif  // TRIVO_BENCH_SILENT_HOST_H
