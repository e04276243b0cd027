// Bytes as the host's stored state: LoadState of a real instance reads its
// items through opcode 14 from them (a short input runs dry part way), then
// blocks are processed. Afterwards every setting is within its range, finite
// input gives finite output, and the state the instance saves loads into a
// fresh instance that saves the very same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/state_stream.h"
#include "support/block_runs.h"
#include "support/fuzz_host.h"
#include "support/settings_ranges.h"

namespace {

std::vector<std::uint8_t> SaveAndLoadAgain(const std::vector<std::uint8_t>& state) {
  trivo_fuzz::FuzzHost host;
  trivo_fuzz::LoadedPlugIn effect;
  host.ServeState(state.data(), state.size());
  effect->LoadState();
  host.CheckBracketsClosed();
  effect->SaveState();
  return host.written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> saved;
  {
    trivo_fuzz::FuzzHost host;
    trivo_fuzz::LoadedPlugIn effect;
    host.ServeState(data, size);
    effect->LoadState();
    host.CheckBracketsClosed();
    trivo_fuzz::CheckSettingsInRange(effect->crossover().settings(), host.sampleRate);
    trivo_fuzz::ProcessFiniteBlocks(*effect, host, 3, 7);
    effect->SaveState();
    saved = host.written;
  }
  if (saved.size() != trivo::kStateByteCount) trivo_fuzz::Fail("saved state of the wrong size");
  if (SaveAndLoadAgain(saved) != saved) trivo_fuzz::Fail("saved state does not load back the same");
  return 0;
}
