// Bytes as a setup file image: read, then applied to a running instance
// through the path LoadSetup takes, then blocks processed. Nothing may crash
// or trip a sanitizer, every setting must end within its range and finite
// input must give finite output.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>

#include "setups/setup_apply.h"
#include "setups/setup_file_layout.h"
#include "setups/setup_file_reader.h"
#include "support/block_runs.h"
#include "support/fuzz_host.h"
#include "support/settings_ranges.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace trivo::setup_file;

class FuzzDisplay final : public trivo::SetupDisplay {
 public:
  trivo::DisplayToggles toggles;
  trivo::DisplayToggles Toggles() const override { return toggles; }
  void SetToggles(const trivo::DisplayToggles& t) override { toggles = t; }
  void RefreshResponse() override {}
};

bool IsBit(std::int32_t v) { return v == 0 || v == 1; }

// The stretches of the image that the reader takes; the rest (designs,
// histories, run-time words) is ignored, so mutations aim here.
struct Field {
  std::size_t at;
  std::size_t bytes;
};

constexpr std::size_t kChannelFieldCount = 3;
constexpr std::size_t kBandFieldCount = 5;

std::size_t FieldCount() { return 5 + 2 * (kChannelFieldCount + 4 * kBandFieldCount); }

Field FieldAt(std::size_t i) {
  const Field header[5] = {{0, 8}, {kCurrentChannelAt, 32}, {kPresetsAt, 3 * kPresetBytes},
                           {kDelayUnitsAt, 20}, {kLinkChannelsAt, 4}};
  if (i < 5) return header[i];
  i -= 5;
  const std::size_t perChannel = kChannelFieldCount + 4 * kBandFieldCount;
  const std::size_t channel = ChannelAt(static_cast<int>(i / perChannel));
  i %= perChannel;
  const Field channelFields[kChannelFieldCount] = {
      {kMuteAllAt, 4}, {kMasterGainDbAt, 8}, {kCrossoverLockAt, 12}};
  if (i < kChannelFieldCount) return {channel + channelFields[i].at, channelFields[i].bytes};
  i -= kChannelFieldCount;
  const std::size_t band = channel + BandAt(static_cast<int>(i / kBandFieldCount));
  const Field bandFields[kBandFieldCount] = {
      {kLowFreqAt, 24}, {kInvertPhaseAt, 12}, {kFilterKindAt, 8}, {kSlopeOrderAt, 4}, {kActiveAt, 4}};
  const Field f = bandFields[i % kBandFieldCount];
  return {band + f.at, f.bytes};
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  std::minstd_rand random(seed);
  if (size != kFileBytes || random() % 8 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  // A few of the fields that are read, each mutated in place.
  const int rounds = 1 + static_cast<int>(random() % 3);
  for (int r = 0; r < rounds; ++r) {
    const Field f = FieldAt(random() % FieldCount());
    LLVMFuzzerMutate(data + f.at, f.bytes, f.bytes);
  }
  return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<trivo::SetupImage> image(new trivo::SetupImage());
  if (trivo::ReadSetupFile(data, size, *image) != trivo::SetupFileCheck::kValid) return 0;

  trivo_fuzz::FuzzHost host;
  host.blockSize = 256;
  host.pinSampleCount = 256;
  trivo_fuzz::LoadedPlugIn effect;
  FuzzDisplay display;
  trivo::SetupTargets targets{effect->crossover(), effect->editorUiState(), display};

  // Loaded while the host plays, as a user would.
  effect->Start();
  trivo_fuzz::ProcessFiniteBlocks(*effect, host, 1, 1);
  trivo::ApplySetupImage(*image, targets);
  host.CheckBracketsClosed();
  trivo_fuzz::CheckSettingsInRange(effect->crossover().settings(), host.sampleRate);

  const trivo::EditorUiState& ui = effect->editorUiState();
  if (ui.selectedPreset < 0 || ui.selectedPreset >= trivo::kPresetCount)
    trivo_fuzz::Fail("selected preset out of range");
  for (std::int32_t unit : ui.delayInMs)
    if (!IsBit(unit)) trivo_fuzz::Fail("delay unit not 0 or 1");
  const trivo::DisplayToggles& t = display.toggles;
  if (!IsBit(t.fft) || !IsBit(t.fill) || !IsBit(t.bandCurves) || !IsBit(t.totalCurve) ||
      !IsBit(t.show))
    trivo_fuzz::Fail("display toggle not 0 or 1");

  trivo_fuzz::ProcessFiniteBlocks(*effect, host, 4, 2);
  effect->Stop();
  host.CheckBracketsClosed();
  return 0;
}
