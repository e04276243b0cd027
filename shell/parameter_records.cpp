/*
 * Builds the records that describe one parameter to the host. BuildAnnouncement looks the index up
 * in the host parameter table, fills the descriptor, then fills the one record that suits the
 * parameter's kind and stores its address in the descriptor. List entries carry no values of their
 * own but addresses of slots in the caller's ValueTable, so the table must outlive the host's use
 * of them. Descriptor and list also point into the output object itself, so a copy of that object
 * would still point at the original.
 */
#include "shell/parameter_records.h"

#include <cstring>

#include "engine/settings.h"

namespace trivo {
namespace {

using S = ValueTable::Slot;

// The value table's slot holding the value of a list entry: each list has its
// own run of slots.
const std::int32_t* ValueAddress(const ValueTable& table, ParameterList list, std::int32_t value) {
  S first = S::kSlotCount;
  S last = S::kSlotCount;
  switch (list) {
    case ParameterList::kPrototypes:
      first = S::kLinkwitzRileySlot;
      last = S::kBesselSlot;
      break;
    case ParameterList::kFilterKinds:
      first = S::kLowPassSlot;
      last = S::kBandPassSlot;
      break;
    case ParameterList::kSlopes:
      first = S::kOrder1Slot;
      last = S::kOrder8Slot;
      break;
    case ParameterList::kNone:
      return nullptr;
  }
  // Both ends are included, so each run must stay contiguous in the Slot enumeration. Slots are
  // matched by content, and keeping to the list's own run separates equal numbers of different
  // lists. A value not found in its run gives a null address.
  for (int slot = first; slot <= last; ++slot) {
    if (table.values[slot] == value) return table.At(static_cast<S>(slot));
  }
  return nullptr;
}

// The host's kind code and value size of a kind.
struct KindCode {
  std::int32_t code;
  std::int32_t valueSize;
};
KindCode KindCodeOf(ParameterKind kind) {
  switch (kind) {
    case ParameterKind::kPinFormat:
      return {kv::kParamPinFormat, 60};
    case ParameterKind::kSwitch:
      return {kv::kParamSwitch, 4};
    // A list is announced with the integer code because its value is also a 4-byte number; only
    // the record attached to the descriptor differs.
    case ParameterKind::kInteger:
    case ParameterKind::kList:
      return {kv::kParamInteger, 4};
    case ParameterKind::kReal:
      return {kv::kParamReal, 8};
    case ParameterKind::kLocks:
      return {kv::kParamCrossoverLocks, 4 * kLockCount};
  }
  return {0, 0};
}

// strncpy writes no terminator when the text fills the space, so the last byte is set by hand.
// With capacity 8, a text of ten characters is cut to seven. The capacity must be at least 1, or
// capacity - 1 wraps around.
void CopyText(char* out, std::size_t capacity, const char* text) {
  std::strncpy(out, text, capacity - 1);
  out[capacity - 1] = '\0';
}

void BuildList(ParameterList list, std::int32_t prototype, const ValueTable& table,
               ValueListRecords& out) {
  const ParameterListItems items = ParameterListOf(list, prototype);
  std::memset(&out, 0, sizeof out);
  out.list.two = 2;
  out.list.sixteen = 16;
  // The list may have at most kMaxListEntries items, the size of the entries array that the loop
  // fills.
  out.list.entryCount = items.count;
  out.list.entries = out.entries;
  for (int i = 0; i < items.count; ++i) {
    CopyText(out.entries[i].text, sizeof out.entries[i].text, items.items[i].text);
    out.entries[i].value = ValueAddress(table, list, items.items[i].value);
  }
}

// The maximum comes before the minimum; both are doubles, so swapped arguments would compile
// without a word.
void BuildRange(double maximum, double minimum, kv::ParamRange& out) {
  std::memset(&out, 0, sizeof out);
  out.one = 1;
  out.thirtyTwo = 32;
  out.oneByte = 1;
  out.zero = 0;
  out.maximum = maximum;
  out.minimum = minimum;
}

void BuildSwitch(kv::ParamSwitch& out) {
  std::memset(&out, 0, sizeof out);
  out.four = 4;
  out.recordSize = 572;
  CopyText(out.onText, sizeof out.onText, "ON");
  CopyText(out.offText, sizeof out.offText, "OFF");
}

void BuildLocks(kv::ParamLockRecord& out) {
  std::memset(&out, 0, sizeof out);
  out.six = 6;
  out.forty = 40;
  out.zero = 0;
  out.zeroByte = 0;
  out.two = 2;
  out.fortyAgain = 40;
}

}  // namespace

void BuildSlopeList(std::int32_t prototype, const ValueTable& table, ValueListRecords& out) {
  BuildList(ParameterList::kSlopes, prototype, table, out);
}

bool BuildAnnouncement(std::int32_t index, std::int32_t currentPrototype, const ValueTable& table,
                       ParameterRecords& out) {
  // Clearing before the lookup keeps the promise of a zeroed result on refusal, and removes the
  // previous parameter's records when a caller reuses the object.
  std::memset(&out, 0, sizeof out);
  const HostParameter* p = FindHostParameter(index);
  if (p == nullptr || !p->announced) return false;

  kv::ParamDescriptor& d = out.descriptor;
  FormatParameterName(*p, d.name, static_cast<int>(sizeof d.name));
  const KindCode kind = KindCodeOf(p->kind);
  d.one = 1;
  d.kind = kind.code;
  d.valueSize = kind.valueSize;
  d.index = p->index;

  switch (p->kind) {
    case ParameterKind::kPinFormat:
      d.record = nullptr;
      break;
    case ParameterKind::kInteger:
    case ParameterKind::kReal:
      BuildRange(p->maximum, p->minimum, out.range);
      d.record = &out.range;
      break;
    case ParameterKind::kSwitch:
      BuildSwitch(out.toggle);
      d.record = &out.toggle;
      break;
    case ParameterKind::kList:
      BuildList(p->list, currentPrototype, table, out.values);
      // The descriptor gets the list header; the host reaches the entries through the pointer that
      // BuildList stored in it.
      d.record = &out.values.list;
      break;
    case ParameterKind::kLocks:
      BuildLocks(out.locks);
      d.record = &out.locks;
      break;
  }
  return true;
}

// There is no table lookup here, so nothing can be refused: a prototype without slopes still gives
// a replacement, whose list has no entries.
void BuildSlopeListReplacement(std::int32_t prototype, const ValueTable& table,
                               ParameterRecords& out) {
  std::memset(&out, 0, sizeof out);
  BuildSlopeList(prototype, table, out.values);
  out.descriptor.index = kParamSlope;
  out.descriptor.record = &out.values.list;
}

}  // namespace trivo
