// The host parameters of the effect, one row each: index, name as announced,
// kind, scope, announced range or value list, step, and how the value is
// read from the settings and written through its setter. The shell's
// announcements, reads, writes and steps and the engine's SetParameter are
// all driven by this table.
#pragma once

#include <cstdint>

#include "engine/settings.h"

namespace trivo {

class Crossover;

// Parameter indices as the host addresses them.
enum ParameterIndex : std::int32_t {
  kParamPinType = 0,
  kParamBypass = 1,
  kParamMute = 2,
  kParamLinkChannels = 3,
  kParamCurrentChannel = 4,
  kParamMasterGain = 5,
  kParamMuteAll = 6,
  kParamCurrentBand = 7,
  kParamBandGain = 8,
  kParamLowFrequency = 9,
  kParamHighFrequency = 10,
  kParamPrototype = 11,
  kParamFilterKind = 12,
  kParamSlope = 13,
  kParamInvertPhase = 14,
  kParamDelay = 15,
  kParamBandLock = 17,  // settable, never announced
  kParamFftFloor = 18,
  kParamBandActive = 19,
  kParamCrossoverLocks = 20,
};

// What the value is, and so how many bytes the host passes by address: one
// int32 (switch, integer, list), one double (real), kLockCount int32s
// (locks), or the shell's pin format record.
enum class ParameterKind { kPinFormat, kSwitch, kInteger, kReal, kList, kLocks };

// Which settings the value addresses: the instance's, the current channel's
// or the current channel's current band's.
enum class ParameterScope { kInstance, kCurrentChannel, kCurrentBand };

// The value lists: the slopes depend on the current band's prototype.
enum class ParameterList { kNone, kPrototypes, kFilterKinds, kSlopes };

struct ParameterListItem {
  const char* text;
  std::int32_t value;
};

struct ParameterListItems {
  const ParameterListItem* items;  // null when empty
  int count;
};

// Reads the value into its bytes at `value`; writes it from them through the
// setter and returns the setter's result (0, 1 refresh, 2 redesign). ch and
// band are the current ones, whatever the scope.
using ParameterGetter = void (*)(const CrossoverSettings& s, int ch, int band, void* value);
using ParameterSetter = int (*)(Crossover& c, int ch, int band, const void* value);

struct HostParameter {
  std::int32_t index;
  // As announced, slips and trailing spaces included; the two "%d" names
  // are formatted with the channel and band counts (FormatParameterName).
  // Empty for the band lock, which is never announced.
  const char* name;
  ParameterKind kind;
  ParameterScope scope;
  bool announced;
  double minimum;  // the announced range (integer and real kinds)
  double maximum;
  ParameterList list;
  double step;          // StepParameter's step; 0 for a parameter that does not step
  ParameterGetter get;  // null for the pin format (the shell's)
  ParameterSetter set;
};

// Every parameter, in index order.
const HostParameter* HostParameters();
int HostParameterCount();
// The row of an index, or null.
const HostParameter* FindHostParameter(std::int32_t index);

// Announcement order; "Pin Type" (index 0) follows last.
constexpr std::int32_t kAnnouncementOrder[] = {18, 14, 15, 13, 12, 11, 8, 10, 9,
                                               19, 7,  20, 6,  5,  4,  3, 2,  1};
constexpr int kAnnouncedCount = sizeof kAnnouncementOrder / sizeof kAnnouncementOrder[0];

// The name as announced, into out (capacity bytes, zero-terminated).
void FormatParameterName(const HostParameter& parameter, char* out, int capacity);

// The entries of a list; the slope list is that of the prototype (empty for
// a value outside the enumeration).
ParameterListItems ParameterListOf(ParameterList list, std::int32_t prototype);

// Longest value list: the Butterworth slopes.
constexpr int kMaxListEntries = 6;

// The value a fresh instance at sampleRate holds for the parameter on channel
// ch, band `band` (0-based): the construction defaults read through the
// getter, so the two cannot disagree. Kinds of one int32 or double only.
double ParameterDefault(const HostParameter& parameter, int ch, int band, int sampleRate);

}  // namespace trivo
