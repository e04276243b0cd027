/*
 * Keeps one plug-in instance between inputs and takes it back to a recorded starting point. Build
 * makes an instance and records its settings and saved bytes; Fresh first tries to reset through
 * the ordinary calls, compares the outcome with those records, and builds anew when anything
 * differs. The host's facts are put back before and after this, since building, saving and loading
 * all work through the same host object.
 */
#include "support/reused_plug_in.h"

namespace trivo_fuzz {
namespace {

void SetInt(trivo::PlugIn& effect, std::int32_t index, std::int32_t value) {
  effect.SetParameter(index, &value, 0);
}

}  // namespace

ReusedPlugIn::ReusedPlugIn(FuzzHost& host)
    : host_(host), facts_{host.blockSize,  host.sampleRate,     host.integerWidth,  host.inputPins,
                          host.outputPins, host.pinSampleCount, host.pinFormatFlags} {
  Build();
}

void ReusedPlugIn::Build() {
  // The old instance goes before the host is put back, so the new one starts from the recorded
  // facts whatever the old one left there.
  effect_.reset();
  RestoreHostFacts();
  effect_.reset(new LoadedPlugIn());
  const trivo::CrossoverSettings& s = (*effect_)->crossover().settings();
  freshSettings_ = {s.bypass,         s.mute,        s.linkChannels,
                    s.currentChannel, s.currentBand, s.fftFloorDb};
  freshState_ = SavedState();
}

void ReusedPlugIn::RestoreHostFacts() {
  host_.blockSize = facts_.blockSize;
  host_.sampleRate = facts_.sampleRate;
  host_.integerWidth = facts_.integerWidth;
  host_.inputPins = facts_.inputPins;
  host_.outputPins = facts_.outputPins;
  host_.pinSampleCount = facts_.pinSampleCount;
  host_.pinFormatFlags = facts_.pinFormatFlags;
  host_.ServeState(nullptr, 0);
  host_.written.clear();
}

// Clearing first keeps bytes of an earlier save out of the result, and the swap leaves the host's
// buffer empty again.
std::vector<std::uint8_t> ReusedPlugIn::SavedState() {
  host_.written.clear();
  (*effect_)->SaveState();
  std::vector<std::uint8_t> saved;
  saved.swap(host_.written);
  return saved;
}

bool ReusedPlugIn::TryReset() {
  trivo::PlugIn& effect = **effect_;
  effect.Stop();
  effect.BlockSizeChanged(facts_.blockSize, 1);
  effect.SampleRateChanged(facts_.sampleRate, 1);
  SetInt(effect, 3, freshSettings_.linkChannels);
  SetInt(effect, 1, freshSettings_.bypass);
  SetInt(effect, 2, freshSettings_.mute);
  SetInt(effect, 4, freshSettings_.currentChannel);
  SetInt(effect, 7, freshSettings_.currentBand);
  SetInt(effect, 18, freshSettings_.fftFloorDb);
  // Loaded only when the state differs (each load redraws the editor and
  // recomputes the response). A frequency can be held back by the other
  // edge's old value: each pass gets closer.
  bool same = SavedState() == freshState_;
  // No load when the state already matches; if it still differs after the third, the result is
  // false and Fresh pays for a Build.
  for (int pass = 0; pass < 3 && !same; ++pass) {
    host_.ServeState(freshState_.data(), freshState_.size());
    effect.LoadState();
    same = SavedState() == freshState_;
  }
  const trivo::CrossoverSettings& s = effect.crossover().settings();
  // Read after the loads, so a load that moved one of these settings also fails the reset.
  const InstanceSettings now{s.bypass,         s.mute,        s.linkChannels,
                             s.currentChannel, s.currentBand, s.fftFloorDb};
  return same && now.bypass == freshSettings_.bypass && now.mute == freshSettings_.mute &&
         now.linkChannels == freshSettings_.linkChannels &&
         now.currentChannel == freshSettings_.currentChannel &&
         now.currentBand == freshSettings_.currentBand &&
         now.fftFloorDb == freshSettings_.fftFloorDb &&
         effect.crossover().sampleRate() == facts_.sampleRate &&
         effect.blockSize() == facts_.blockSize;
}

trivo::PlugIn& ReusedPlugIn::Fresh() {
  RestoreHostFacts();
  if (!TryReset()) Build();
  // TryReset may have left the fresh state served as the stored one; an input must start with
  // none.
  RestoreHostFacts();
  host_.CheckBracketsClosed();
  return **effect_;
}

}  // namespace trivo_fuzz
