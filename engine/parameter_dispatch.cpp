// The host's parameter writes: each index goes through its row of the host
// parameter table to its setter for the current channel and band.
#include "engine/crossover.h"
#include "engine/host_parameters.h"

namespace trivo {

void Crossover::SetParameter(int index, const void* value) {
  if (!value) return;
  // 0 is the shell's pin format (no setter here); 16 and the rest do not exist.
  const HostParameter* parameter = FindHostParameter(index);
  if (parameter == nullptr || parameter->set == nullptr) return;
  RefreshAfter(
      parameter->set(*this, settings_.CurrentChannelIndex(), settings_.CurrentBandIndex(), value));
}

}  // namespace trivo
