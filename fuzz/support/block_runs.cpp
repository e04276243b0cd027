/*
 * Sends seeded noise through an instance's Process slot, one block at a time, checking brackets
 * before each block and outputs after it, and the settings at the end.
 */
#include "support/block_runs.h"

#include <cmath>

#include "engine/sample_block.h"
#include "support/band_hearing.h"
#include "support/pin_set.h"
#include "support/settings_ranges.h"

namespace trivo_fuzz {

void ProcessFiniteBlocks(trivo::PlugIn& effect, FuzzHost& host, int blocks, std::uint32_t seed) {
  const bool wasRunning = effect.crossover().running();
  if (!wasRunning) effect.Start();
  host.CheckBracketsClosed();
  const int blockLength = host.pinSampleCount;
  PinSet pins;
  for (int p = 0; p < kAllPins; ++p)
    pins.Configure(p, true, true, trivo::kSampleFloat64, blockLength);
  double inputPeak = 0;
  for (int i = 0; i < blocks; ++i) {
    pins.FillInputsFinite(seed + static_cast<std::uint32_t>(i));
    // The peak is kept across blocks, since filters and delays can release an earlier, louder
    // block later: after peaks 0.9 and 0.5 the limit is still 90.
    inputPeak = std::fmax(inputPeak, pins.InputPeak());
    host.CheckMayProcess();
    effect.Process(pins.inputs(), pins.outputs(), 0);
    pins.CheckOutputs(blockLength, true, kPeakRatio * inputPeak);
  }
  if (!wasRunning) effect.Stop();
  host.CheckBracketsClosed();
  CheckSettingsInRange(effect.crossover().settings(), effect.crossover().sampleRate());
}

}  // namespace trivo_fuzz
