// After any whole-channel apply (the host's stored state, a setup file, a
// preset recall, a channel copy) every edge, lock and value of the
// destination equals the applied image, whatever the destination held before.
// Images and prior destinations are random channels made through the setters
// as the editor and the host make them (locks, gain chains, kinds, slopes,
// switches), so each image is one that a user can reach.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "engine/channel_image.h"
#include "setups/setup_operations.h"
#include "support/loaded_effect.h"
#include "tests/support/settings/same_channel_fields.h"

namespace shell_test {
namespace {

using trivo::ChannelImage;

enum class Path { kStoredState, kSetupFile, kPresetRecall, kChannelCopy };
const char* PathName(Path p) {
  switch (p) {
    case Path::kStoredState:
      return "stored state";
    case Path::kSetupFile:
      return "setup file";
    case Path::kPresetRecall:
      return "preset recall";
    case Path::kChannelCopy:
      return "channel copy";
  }
  return "";
}

// The display's toggles as the setup operations see them, kept here.
class ToggleStore final : public trivo::SetupDisplay {
 public:
  trivo::DisplayToggles Toggles() const override { return toggles_; }
  void SetToggles(const trivo::DisplayToggles& toggles) override { toggles_ = toggles; }
  void RefreshResponse() override {}

 private:
  trivo::DisplayToggles toggles_{};
};

// Fifty random setter calls on channel ch, each with the flags of a user's
// change (lock chaining on, link flag off so that the other channel stays).
void Randomize(trivo::Crossover& x, int ch, std::mt19937& rng) {
  auto pick = [&](int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, highest)(rng);
  };
  auto hz = [&] { return std::exp(std::uniform_real_distribution<double>(1.6, 10.0)(rng)); };
  auto db = [&] {
    return std::round(std::uniform_real_distribution<double>(-20, 20)(rng) * 2) / 2;
  };
  const int slopes[] = {1, 2, 3, 4, 6, 8};
  for (int step = 0; step < 50; ++step) {
    const int b = pick(0, 3);
    switch (pick(0, 12)) {
      case 0:
        x.SetFilterKind(ch, b, pick(1, 4), trivo::kAlone);
        break;
      case 1:
        x.SetPrototype(ch, b, pick(0, 2), trivo::kAlone);
        break;
      case 2:
        x.SetSlopeOrder(ch, b, slopes[pick(0, 5)], trivo::kAlone);
        break;
      case 3:
      case 4:
        x.SetLowFrequency(ch, b, hz(), trivo::kLockWalk);
        break;
      case 5:
      case 6:
        x.SetHighFrequency(ch, b, hz(), trivo::kLockWalk);
        break;
      case 7:
        x.SetBandGain(ch, b, db(), trivo::kLockWalk);
        break;
      case 8:
        x.SetInvertPhase(ch, b, pick(0, 1), trivo::kAlone);
        break;
      case 9:
        x.SetBandLock(ch, b, pick(0, 1), trivo::kAlone);
        break;
      case 10:
        x.SetBandActive(ch, b, pick(0, 3) != 0, trivo::kAlone);
        break;
      case 11:
        x.SetCrossoverLock(ch, pick(1, 3), pick(0, 2) != 0, trivo::kAlone);
        break;
      case 12:
        if (pick(0, 1)) {
          x.SetMasterGain(ch, db(), trivo::kAlone);
        } else if (pick(0, 1)) {
          x.SetMuteAll(ch, pick(0, 1), trivo::kAlone);
        } else {
          x.SetDelay(ch, b, pick(0, 2000), trivo::kAlone);
        }
        break;
    }
  }
}

void ExpectImage(const ChannelImage& want, const trivo::ChannelSettings& got) {
  trivo_test::ExpectSameChannelFields(want, got);
  for (int b = 0; b < trivo::kBandCount; ++b)
    EXPECT_EQ(got.bands[b].gainLinear, std::pow(10.0, want.bands[b].gainDb / 20.0)) << "band " << b + 1;
}

class WholeChannelApply : public LoadedEffect {
 protected:
  trivo::Crossover& x() { return effect->crossover(); }

  std::string SetupPath() const {
    return ::testing::TempDir() + "whole_channel_apply_" + std::to_string(::getpid()) + ".dat";
  }

  // One trial: random images in both channels, taken by the path, random
  // destinations, the path applied, then the destination compared.
  void Trial(Path path, std::mt19937& rng) {
    ToggleStore display;
    trivo::SetupTargets targets{x(), effect->editorUiState(), display};
    Randomize(x(), 0, rng);
    Randomize(x(), 1, rng);
    const ChannelImage images[2] = {trivo::ImageOfChannel(settings().channels[0]),
                                    trivo::ImageOfChannel(settings().channels[1])};
    // Linked channels repeat each change on the other channel; the
    // destination must still come out as the image.
    x().SetLinkChannels(static_cast<int>(rng() % 2));
    const int destination = static_cast<int>(rng() % 2);
    const int preset = static_cast<int>(rng() % 3);
    switch (path) {
      case Path::kStoredState:
        host.state.clear();
        effect->SaveState();
        break;
      case Path::kSetupFile:
        ASSERT_TRUE(trivo::SaveSetupFile(SetupPath(), targets).done());
        break;
      case Path::kPresetRecall:
        x().StorePreset(preset, 1 - destination);
        break;
      case Path::kChannelCopy:
        break;
    }
    // The prior destinations: both channels for the whole-instance paths,
    // the destination channel for a recall or a copy.
    const bool both = path == Path::kStoredState || path == Path::kSetupFile;
    if (both || destination == 0) Randomize(x(), 0, rng);
    if (both || destination == 1) Randomize(x(), 1, rng);
    switch (path) {
      case Path::kStoredState:
        host.readPosition = 0;
        effect->LoadState();
        ExpectImage(images[0], settings().channels[0]);
        ExpectImage(images[1], settings().channels[1]);
        break;
      case Path::kSetupFile:
        ASSERT_TRUE(trivo::LoadSetupFile(SetupPath(), targets).done());
        ExpectImage(images[0], settings().channels[0]);
        ExpectImage(images[1], settings().channels[1]);
        break;
      case Path::kPresetRecall:
        x().ApplySettings(trivo::kApplyRecallPreset, destination, preset);
        ExpectImage(images[1 - destination], settings().channels[destination]);
        if (settings().linkChannels) {
          SCOPED_TRACE("the linked channel");
          ExpectImage(images[1 - destination], settings().channels[1 - destination]);
        }
        break;
      case Path::kChannelCopy: {
        // The source as it is now: with link on, the rules that the
        // destination's changes ran (a prototype's slopes, released locks,
        // gain chains) were repeated on it.
        const ChannelImage source = trivo::ImageOfChannel(settings().channels[1 - destination]);
        x().ApplySettings(trivo::kApplyCopyChannel, destination, 1 - destination);
        ExpectImage(source, settings().channels[destination]);
        if (settings().linkChannels) {
          SCOPED_TRACE("the linked source");
          ExpectImage(source, settings().channels[1 - destination]);
        }
        break;
      }
    }
  }
};

TEST_F(WholeChannelApply, DestinationEqualsTheImageWhateverItHeld) {
  for (Path path :
       {Path::kStoredState, Path::kSetupFile, Path::kPresetRecall, Path::kChannelCopy}) {
    std::mt19937 rng(20261231u + static_cast<unsigned>(path));
    for (int trial = 0; trial < 100; ++trial) {
      SCOPED_TRACE(std::string(PathName(path)) + ", trial " + std::to_string(trial));
      Trial(path, rng);
      if (HasFailure()) break;
    }
  }
  std::remove(SetupPath().c_str());
}

// The case measured before the mend: a state saved with band 1 at 15-300 Hz,
// band 2 at 1000-3000 Hz and no locks, loaded into an instance whose lock 1
// is on.
TEST_F(WholeChannelApply, StateWithoutLocksLoadsIntoALockedChannel) {
  x().SetHighFrequency(0, 0, 300, trivo::kLockWalk);
  x().SetLowFrequency(0, 1, 1000, trivo::kLockWalk);
  x().SetHighFrequency(0, 1, 3000, trivo::kLockWalk);
  ASSERT_EQ(settings().channels[0].crossoverLock[0], 0);
  host.state.clear();
  effect->SaveState();
  x().SetCrossoverLock(0, 1, 1, trivo::kAlone);
  ASSERT_EQ(settings().channels[0].crossoverLock[0], 1);
  host.readPosition = 0;
  effect->LoadState();
  EXPECT_EQ(band(0, 0).lowFreq, 15.0);
  EXPECT_EQ(band(0, 0).highFreq, 300.0);
  EXPECT_EQ(band(0, 1).lowFreq, 1000.0);
  EXPECT_EQ(band(0, 1).highFreq, 3000.0);
  EXPECT_EQ(settings().channels[0].crossoverLock[0], 0);
}

}  // namespace
}  // namespace shell_test
