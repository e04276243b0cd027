// The settings of one effect instance: two channels of four bands, the
// instance-wide switches and three preset slots, with the run-time state that
// each band carries (its designed filter, delay line, output block and the
// history the spectrum analyser reads). Every field is written only by its
// setter (engine/crossover.h) after construction.
//
// The plain values that Process reads without the host's bracket (gains,
// polarity, the switches) are RelaxedValues: the setters write them on the
// user-interface thread while Process may be running.
#pragma once

#include <cstdint>

#include "engine/design/filter_section.h"
#include "engine/primitives/section_cascade.h"
#include "engine/relaxed_value.h"
#include "engine/spectrum_capture.h"

namespace trivo {

enum FilterKind : std::int32_t {
  kHighPass = 1,
  kLowPass = 2,
  kBandPass = 3,
  kAllPass = 4,
};

enum FilterPrototype : std::int32_t {
  kLinkwitzRiley = 0,
  kButterworth = 1,
  kBessel = 2,
};

constexpr int kChannelCount = 2;
constexpr int kBandCount = 4;
constexpr int kLockCount = 3;    // lock k joins bands k and k+1 (1-based)
constexpr int kPresetCount = 3;  // A, B, C
constexpr std::int32_t kMaxDelaySamples = 65536;

// A band's designed filter: the current chain and the previous one that the
// processing path fades out of after each redesign. The taps and counts are
// the formula values a setup file records; the chains are what runs: the same
// filters as first- and second-order sections made from the analog design
// (engine/design/cascade_from_factors.h), with their memories.
struct BandFilterDesign {
  FilterSection sectionTaps[kMaxSections];  // current design as last installed
  std::int32_t sectionCount = 0;            // order-4 sections of the current design
  std::int32_t previousSectionCount = 0;    // order-4 sections of the previous design
  SectionCascade currentChain;              // runs the current design
  CascadeMemory currentMemory;
  SectionCascade previousChain;             // runs the previous design during a crossfade
  CascadeMemory previousMemory;
  std::int32_t redesignRequested = 1;  // nothing clears it
  std::int32_t crossfadePending = 0;   // set by a changed design, cleared by one crossfaded block
  // Input samples the incoming chain runs over from rest before its fade, to
  // start from the state it would have had (engine/warm_start.h); 0: from rest.
  std::int32_t warmStartLength = 0;
  // 1 once Process has filtered a block of the band since Start; until then no
  // sample of the installed design has sounded and a redesign needs no fade.
  std::int32_t filteredSinceStart = 0;
};

struct BandSettings {
  double lowFreq = 0;   // Hz; cutoff of a High Pass, lower edge of a Band Pass
  double highFreq = 0;  // Hz; cutoff of a Low Pass, upper edge of a Band Pass
  double gainDb = 0;
  RelaxedValue<double> gainLinear = 1;
  RelaxedValue<std::int32_t> invertPhase = 0;
  std::int32_t bandLock = 0;  // editor-only protection of the band
  std::int32_t delaySamples = 0;
  double* delayLine = nullptr;  // delaySamples values, owned; a ring
  std::int32_t delayPosition = 0;  // index of the line's oldest sample
  std::int32_t filterKind = kLowPass;      // stored without validation
  std::int32_t prototype = kLinkwitzRiley;  // stored without validation
  double markerLevelDb = -6;
  BandFilterDesign design;
  std::int32_t slopeOrder = 4;  // filter order; 6 dB/oct per order; stored without validation
  double* outputBlock = nullptr;  // block buffer, owned
  SpectrumCapture capture;  // written by Process, read by the analyser
  RelaxedValue<std::int32_t> active = 1;
};

struct ChannelSettings {
  RelaxedValue<std::int32_t> muteAll = 0;
  double masterGainDb = 0;
  RelaxedValue<double> masterGainLinear = 1;
  std::int32_t crossoverLock[kLockCount] = {0, 0, 0};
  BandSettings bands[kBandCount];
};

// Snapshot of one channel's settings: a preset slot, and the unit of the
// setup file and of the host's stored state. Serialized field by field
// (setups/); this in-memory form need not match the stored layout.
struct PresetRecord {
  std::int32_t stored = 0;  // 1 once written
  std::int32_t muteAll = 0;
  double masterGainDb = 0;
  std::int32_t crossoverLock[kLockCount] = {0, 0, 0};
  double lowFreq[kBandCount] = {0, 0, 0, 0};
  double highFreq[kBandCount] = {0, 0, 0, 0};
  double gainDb[kBandCount] = {0, 0, 0, 0};
  std::int32_t invertPhase[kBandCount] = {0, 0, 0, 0};
  std::int32_t bandLock[kBandCount] = {0, 0, 0, 0};
  std::int32_t delaySamples[kBandCount] = {0, 0, 0, 0};
  std::int32_t filterKind[kBandCount] = {0, 0, 0, 0};
  std::int32_t prototype[kBandCount] = {0, 0, 0, 0};
  std::int32_t slopeOrder[kBandCount] = {0, 0, 0, 0};
  std::int32_t active[kBandCount] = {0, 0, 0, 0};
};

struct CrossoverSettings {
  RelaxedValue<std::int32_t> bypass = 0;
  RelaxedValue<std::int32_t> mute = 0;
  // 1 while something may read the bands' spectrum histories (an analyser);
  // at 0 Process leaves them alone and clears them when it turns 1 again.
  RelaxedValue<std::int32_t> spectrumWanted = 1;
  std::int32_t linkChannels = 0;
  std::int32_t currentChannel = 1;  // 1..2
  std::int32_t currentBand = 1;     // 1..4
  std::int32_t fftFloorDb = -80;    // -200..-20
  ChannelSettings channels[kChannelCount];
  PresetRecord presets[kPresetCount];

  int CurrentChannelIndex() const { return currentChannel - 1; }
  int CurrentBandIndex() const { return currentBand - 1; }
};

}  // namespace trivo
