// The records by which the parameters are announced to the host (opcode 27)
// and the slope list replaced (opcode 30). Each set of records lives only for
// the callback that receives it; the host copies what it keeps.
#pragma once

#include <cstdint>

#include "shell/kv_effect.h"
#include "shell/value_table.h"

namespace trivo {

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

// Announcement order of RegisterParameters; "Pin Type" (index 0) follows last.
constexpr std::int32_t kAnnouncementOrder[] = {18, 14, 15, 13, 12, 11, 8, 10, 9,
                                               19, 7,  20, 6,  5,  4,  3, 2,  1};
constexpr int kAnnouncedCount = sizeof kAnnouncementOrder / sizeof kAnnouncementOrder[0];

// Longest value list: the Butterworth slopes.
constexpr int kMaxListEntries = 6;

struct ValueListRecords {
  kv::ParamList list;
  kv::ParamListEntry entries[kMaxListEntries];
};

// A descriptor and whichever kind record it points at.
struct ParameterRecords {
  kv::ParamDescriptor descriptor;
  kv::ParamRange range;
  kv::ParamSwitch toggle;
  kv::ParamLockRecord locks;
  ValueListRecords values;
};

// Fills the value list of the slope parameter for a prototype; a value outside
// the enumeration gives an empty list.
void BuildSlopeList(std::int32_t prototype, const ValueTable& table, ValueListRecords& out);

// Fills the records announcing parameter index (0 or one of
// kAnnouncementOrder); the slope list is that of currentPrototype. Returns
// false, leaving out zeroed, for an index that is not announced.
bool BuildAnnouncement(std::int32_t index, std::int32_t currentPrototype, const ValueTable& table,
                       ParameterRecords& out);

// Fills the descriptor of the slope-list replacement: only index 13 and the
// address of the new list, every other field zero.
void BuildSlopeListReplacement(std::int32_t prototype, const ValueTable& table,
                               ParameterRecords& out);

}  // namespace trivo
