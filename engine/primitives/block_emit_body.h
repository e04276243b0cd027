// The body of the block-emit kernels, written once and compiled by each
// variant's source for its instruction set (the namespace named after it
// keeps the copies apart); the compiler vectorizes the loop to its width.
#pragma once

#include <cstddef>
#include <cstring>

#include "engine/primitives/block_emit.h"
#include "engine/primitives/isa_namespace.h"

namespace trivo {
inline namespace TRIVO_ISA_NAMESPACE {
namespace block_emit {

template <bool kMultiply, bool kDelay, bool kHistory, bool kScaled, bool kPin, bool kWriteBack>
void Run(double* io, double factor, double* __restrict line, double* __restrict history, double scale,
         unsigned char* __restrict pin, int m) {
  for (int i = 0; i < m; ++i) {
    double v = kMultiply ? factor * io[i] : io[i];
    if (kDelay) {
      const double oldest = line[i];
      line[i] = v;
      v = oldest;
    }
    if (kHistory) history[i] = kScaled ? scale * v : v;
    // Pin data carries no alignment promise.
    if (kPin) std::memcpy(pin + sizeof(double) * static_cast<std::size_t>(i), &v, sizeof v);
    if (kWriteBack) io[i] = v;
  }
}

// Run with the flags of the steps as template arguments, in the order of
// BlockEmitSteps.
template <bool... kSet>
BlockEmitKernel Pick(const bool* flags) {
  if constexpr (sizeof...(kSet) == 6) {
    (void)flags;
    return Run<kSet...>;
  } else {
    return flags[0] ? Pick<kSet..., true>(flags + 1) : Pick<kSet..., false>(flags + 1);
  }
}

inline BlockEmitKernel KernelFor(const BlockEmitSteps& steps) {
  const bool flags[6] = {steps.multiply, steps.delay, steps.history, steps.scaled, steps.pin, steps.writeBack};
  return Pick<>(flags);
}

}  // namespace block_emit
}  // namespace TRIVO_ISA_NAMESPACE
}  // namespace trivo
