// Bytes as the host's stored state: LoadState of a real instance, at a sample
// rate the bytes choose (8 kHz to 768 kHz), reads its items through opcode 14
// from them (a short input runs dry part way and changes nothing), then
// blocks are processed, and 2 s of noise when a band's design changed. Afterwards every setting is within its range, finite
// input gives finite output, and the state the instance saves loads into a
// fresh instance that saves the very same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/state_stream.h"
#include "support/band_hearing.h"
#include "support/block_runs.h"
#include "support/fuzz_host.h"
#include "support/reused_plug_in.h"
#include "support/sample_rate_choice.h"
#include "support/settings_ranges.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static trivo_fuzz::FuzzHost host;
  static trivo_fuzz::ReusedPlugIn loading(host);
  static trivo_fuzz::ReusedPlugIn reloading(host);

  const int rate = trivo_fuzz::SampleRateOfInput(data, size);
  trivo::PlugIn& effect = loading.Fresh();
  effect.SampleRateChanged(rate, 1);
  const trivo_fuzz::DesignPrint before = trivo_fuzz::PrintDesigns(effect.crossover().settings());
  host.ServeState(data, size);
  effect.LoadState();
  host.CheckBracketsClosed();
  trivo_fuzz::CheckSettingsInRange(effect.crossover().settings(), rate);
  trivo_fuzz::ProcessFiniteBlocks(effect, host, 3, 7);
  trivo_fuzz::HearChangedDesigns(effect, before, 11);
  host.written.clear();
  effect.SaveState();
  const std::vector<std::uint8_t> saved = host.written;
  if (saved.size() != trivo::kStateByteCount) trivo_fuzz::Fail("saved state of the wrong size");

  trivo::PlugIn& again = reloading.Fresh();
  again.SampleRateChanged(rate, 1);
  host.ServeState(saved.data(), saved.size());
  again.LoadState();
  host.CheckBracketsClosed();
  host.written.clear();
  again.SaveState();
  if (host.written != saved) trivo_fuzz::Fail("saved state does not load back the same");
  return 0;
}
