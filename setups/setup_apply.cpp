#include "setups/setup_apply.h"

#include <cstdint>
#include <limits>

namespace trivo {
namespace {

std::int32_t AsBit(std::int32_t stored) { return stored != 0 ? 1 : 0; }

// The stored 0-based channel as the setter's 1-based value, without
// overflowing on a damaged file; the setter clamps to 1..2.
int OneBasedChannel(std::int32_t stored) {
  if (stored == std::numeric_limits<std::int32_t>::max()) return stored;
  return stored + 1;
}

DisplayToggles CheckedToggles(const DisplayToggles& stored) {
  DisplayToggles toggles;
  toggles.fft = AsBit(stored.fft);
  toggles.fill = AsBit(stored.fill);
  toggles.bandCurves = AsBit(stored.bandCurves);
  toggles.totalCurve = AsBit(stored.totalCurve);
  toggles.show = AsBit(stored.show);
  return toggles;
}

void TakeEditorChoices(const EditorUiState& stored, EditorUiState& editorUi) {
  if (stored.selectedPreset >= 0 && stored.selectedPreset < kPresetCount)
    editorUi.selectedPreset = stored.selectedPreset;
  for (int b = 0; b < kBandCount; ++b) editorUi.delayInMs[b] = AsBit(stored.delayInMs[b]);
}

}  // namespace

void ApplySetupImage(const SetupImage& image, SetupTargets& targets) {
  Crossover& crossover = targets.crossover;
  crossover.SetCurrentChannel(OneBasedChannel(image.currentChannelIndex));
  crossover.SetBypass(image.bypass);
  targets.display.SetToggles(CheckedToggles(image.toggles));
  TakeEditorChoices(image.editorUi, targets.editorUi);
  for (int p = 0; p < kPresetCount; ++p) crossover.settings().presets[p] = image.presets[p];
  crossover.SetFftFloor(image.fftFloorDb);
  // With link off, the left record cannot spill over into the right channel.
  if (crossover.settings().linkChannels != 0) crossover.SetLinkChannels(0);
  crossover.ApplyChannelImage(0, image.channels[0]);
  crossover.ApplyChannelImage(1, image.channels[1]);
  crossover.SetLinkChannels(image.linkChannels);
  crossover.DesignBandFilters();
  targets.display.RefreshResponse();
}

}  // namespace trivo
