// The records by which the parameters are announced to the host (opcode 27)
// and the slope list replaced (opcode 30). Each set of records lives only for
// the callback that receives it; the host copies what it keeps.
#pragma once

#include <cstdint>

#include "engine/host_parameters.h"
#include "shell/kv_effect.h"
#include "shell/value_table.h"

namespace trivo {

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

// Fills the records announcing parameter index (an announced row of the
// host parameter table); the slope list is that of currentPrototype. Returns
// false, leaving out zeroed, for an index that is not announced.
bool BuildAnnouncement(std::int32_t index, std::int32_t currentPrototype, const ValueTable& table,
                       ParameterRecords& out);

// Fills the descriptor of the slope-list replacement: only index 13 and the
// address of the new list, every other field zero.
void BuildSlopeListReplacement(std::int32_t prototype, const ValueTable& table,
                               ParameterRecords& out);

}  // namespace trivo
