// Which filter memories and delay lines each setter clears: the current
// chain and the delay line of the bands that start sounding again, never the
// previous chain. A change of shape clears nothing: the redesign hands the
// running filter with its memories to the crossfade.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/chain_memory.h"
#include "support/crossover_recorders.h"

namespace trivo::crossover_test {
namespace {

constexpr int kDelay = 8;

// Every band of both channels gets non-zero memories in both chains and a
// delay line full of sevens.
void FillMemories(Crossover& c) {
  for (int ch = 0; ch < kChannelCount; ++ch) {
    for (int b = 0; b < kBandCount; ++b) {
      BandSettings& band = c.settings().channels[ch].bands[b];
      band.design.currentMemory = test::NumberedMemory();
      band.design.previousMemory = test::NumberedMemory();
      if (band.delaySamples == 0) c.SetDelay(ch, b, kDelay, kAlone);
      for (int i = 0; i < band.delaySamples; ++i) band.delayLine[i] = 7;
    }
  }
}

bool ChainIsZero(const CascadeMemory& memory) { return test::MemoryIsZero(memory); }

bool ChainIsUntouched(const CascadeMemory& memory) { return test::SameMemory(memory, test::NumberedMemory()); }

bool DelayIsZero(const BandSettings& band) {
  for (int i = 0; i < band.delaySamples; ++i) {
    if (band.delayLine[i] != 0) return false;
  }
  return true;
}

// Bit ch * 4 + band.
constexpr unsigned kAll = 0xFF;
constexpr unsigned Bit(int ch, int band) { return 1u << (ch * 4 + band); }

struct ResetCase {
  const char* name;
  std::function<void(Crossover&)> before;  // runs before the memories are filled
  std::function<void(Crossover&)> action;
  unsigned currentCleared;
  unsigned delayCleared;
};

const ResetCase kResetCases[] = {
    {"mute on", nullptr, [](Crossover& c) { c.SetMute(1); }, 0, 0},
    {"mute off", [](Crossover& c) { c.SetMute(1); }, [](Crossover& c) { c.SetMute(0); }, kAll,
     kAll},
    {"mute all off", [](Crossover& c) { c.SetMuteAll(1, 1, kAlone); },
     [](Crossover& c) { c.SetMuteAll(1, 0, kAlone); }, 0xF0, 0xF0},
    {"mute all on", nullptr, [](Crossover& c) { c.SetMuteAll(0, 1, kAlone); }, 0, 0},
    {"band back on", [](Crossover& c) { c.SetBandActive(0, 2, 0, kAlone); },
     [](Crossover& c) { c.SetBandActive(0, 2, 1, kAlone); }, Bit(0, 2), Bit(0, 2)},
    {"band off", nullptr, [](Crossover& c) { c.SetBandActive(0, 2, 0, kAlone); }, 0, 0},
    {"prototype", nullptr, [](Crossover& c) { c.SetPrototype(1, 3, kButterworth, kAlone); }, 0, 0},
    {"filter kind", nullptr, [](Crossover& c) { c.SetFilterKind(0, 1, kAllPass, kAlone); }, 0, 0},
    {"slope order", nullptr, [](Crossover& c) { c.SetSlopeOrder(0, 0, 8, kAlone); }, 0, 0},
    {"linked slope order", [](Crossover& c) { c.SetLinkChannels(1); },
     [](Crossover& c) { c.SetSlopeOrder(0, 1, 2, kLinked); }, 0, 0},
    {"gain", nullptr, [](Crossover& c) { c.SetBandGain(0, 0, 5, kLockWalkAndLink); }, 0, 0},
    {"frequency", nullptr, [](Crossover& c) { c.SetLowFrequency(0, 1, 700, kLockWalkAndLink); }, 0, 0},
};

TEST(CrossoverResets, EachSetterClearsItsOwnBandsOnly) {
  for (const ResetCase& c : kResetCases) {
    SCOPED_TRACE(c.name);
    CrossoverRig rig;
    if (c.before) c.before(*rig);
    FillMemories(*rig);
    c.action(*rig);
    for (int ch = 0; ch < kChannelCount; ++ch) {
      for (int b = 0; b < kBandCount; ++b) {
        SCOPED_TRACE("channel " + std::to_string(ch) + " band " + std::to_string(b));
        const BandSettings& band = rig->settings().channels[ch].bands[b];
        const bool cleared = (c.currentCleared & Bit(ch, b)) != 0;
        EXPECT_EQ(ChainIsZero(band.design.currentMemory), cleared);
        if (!cleared) {
          EXPECT_TRUE(ChainIsUntouched(band.design.currentMemory));
        }
        EXPECT_TRUE(ChainIsUntouched(band.design.previousMemory));
        EXPECT_EQ(DelayIsZero(band), (c.delayCleared & Bit(ch, b)) != 0);
      }
    }
  }
}

// A band coming back from silence starts from rest with its design in
// force: a fade still pending from a redesign while it was silent is dropped.
TEST(CrossoverResets, ComingBackDropsAPendingFade) {
  const std::function<void(Crossover&, int)> comeBacks[] = {
      [](Crossover& c, int v) { c.SetMute(1 - v); },
      [](Crossover& c, int v) { c.SetMuteAll(0, 1 - v, kAlone); },
      [](Crossover& c, int v) { c.SetBandActive(0, 1, v, kAlone); }};
  for (const auto& set : comeBacks) {
    CrossoverRig rig;
    set(*rig, 0);
    BandFilterDesign& design = rig->settings().channels[0].bands[1].design;
    design.crossfadePending = 1;
    design.warmStartLength = 500;
    set(*rig, 1);
    EXPECT_EQ(design.crossfadePending, 0);
    EXPECT_EQ(design.warmStartLength, 0);
  }
}

TEST(CrossoverResets, ClearingHappensInsideTheHostBracket) {
  CrossoverRig rig;
  rig->SetMute(1);
  FillMemories(*rig);
  const BandSettings& band = rig->settings().channels[1].bands[3];
  bool filledAtBegin = false;
  bool clearedAtEnd = false;
  rig.host.onBegin = [&] { filledAtBegin = !DelayIsZero(band); };
  rig.host.onEnd = [&] {
    clearedAtEnd = DelayIsZero(band) && ChainIsZero(band.design.currentMemory);
  };
  rig.ClearEvents();
  rig->SetMute(0);
  EXPECT_EQ(rig.host.events, (std::vector<std::string>{"29:2", "131", "132"}));
  EXPECT_TRUE(filledAtBegin);
  EXPECT_TRUE(clearedAtEnd);
}

}  // namespace
}  // namespace trivo::crossover_test
