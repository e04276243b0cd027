/*
 * Keeps a copy of what the effect announces about its parameters, so lookups never read the
 * effect's memory again. Announce decodes a descriptor into an entry keyed by index, and
 * ReplaceValueList later swaps only the list part. Records are recognised by their first two
 * words; one that fits no known pair keeps those words but is not interpreted.
 */
#include "host/parameter_table.h"

#include <cstring>

namespace trivo {
namespace {

// Reads a zero-terminated text of at most width bytes.
std::string BoundedText(const char* text, std::size_t width) {
  // A text that fills its whole field has no terminator, so the width must stop the scan.
  std::size_t length = 0;
  while (length < width && text[length] != '\0') ++length;
  return std::string(text, length);
}

// A name as typed and as announced compare without regard to case or to
// trailing spaces ("mute" finds "Mute ").
std::string Folded(const std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  std::string folded = text.substr(0, end);
  // Only the letters A to Z change, whatever the locale; other bytes must match exactly.
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

// Names the effect announces with a slip, and the spelling a user types.
struct CorrectedName {
  const char* announced;
  const char* corrected;
};
constexpr CorrectedName kCorrectedNames[] = {
    {"Filter Protorype", "Filter Prototype"},
};

// Both words must match, since the cast that follows in DecodeRecord relies on this answer for the
// record's layout.
ParameterRecord RecordKindOf(const std::int32_t words[2]) {
  if (words[0] == 1 && words[1] == 32) return ParameterRecord::kRange;
  if (words[0] == 4 && words[1] == 572) return ParameterRecord::kSwitch;
  if (words[0] == 2 && words[1] == 16) return ParameterRecord::kList;
  if (words[0] == 6 && words[1] == 40) return ParameterRecord::kLocks;
  return ParameterRecord::kUnknown;
}

void DecodeRecord(const void* record, ParameterEntry* entry) {
  if (record == nullptr) {
    entry->record = ParameterRecord::kNone;
    return;
  }
  // Any non-null record must hold at least these words. They are copied before the kind is known,
  // so an unknown record can still be shown by them.
  std::memcpy(entry->recordWords, record, sizeof entry->recordWords);
  entry->record = RecordKindOf(entry->recordWords);
  switch (entry->record) {
    case ParameterRecord::kRange: {
      const auto* range = static_cast<const kv::ParamRange*>(record);
      entry->minimum = range->minimum;
      entry->maximum = range->maximum;
      break;
    }
    case ParameterRecord::kSwitch: {
      const auto* texts = static_cast<const kv::ParamSwitch*>(record);
      entry->onText = BoundedText(texts->onText, sizeof texts->onText);
      entry->offText = BoundedText(texts->offText, sizeof texts->offText);
      break;
    }
    case ParameterRecord::kList:
      // A header that is refused leaves the entry without a list and marks it unknown, so nobody
      // takes it for a list that is merely empty.
      if (!DecodeValueList(record, &entry->list)) entry->record = ParameterRecord::kUnknown;
      break;
    default: break;
  }
}

}  // namespace

// All header checks come before the clear, so a refused record leaves the caller's list as it was.
// A count of zero is valid, even with a null entries pointer, and yields an empty list.
bool DecodeValueList(const void* record, std::vector<ParameterListEntry>* list) {
  if (record == nullptr) return false;
  const auto* header = static_cast<const kv::ParamList*>(record);
  if (header->two != 2 || header->sixteen != 16) return false;
  if (header->entryCount < 0 || header->entryCount > ParameterTable::kMaxListEntries) return false;
  if (header->entryCount > 0 && header->entries == nullptr) return false;
  list->clear();
  for (std::int32_t i = 0; i < header->entryCount; ++i) {
    const kv::ParamListEntry& raw = header->entries[i];
    ParameterListEntry entry;
    entry.text = BoundedText(raw.text, sizeof raw.text);
    // A missing value is stored as 0, so hasValue must be asked to tell it from a real 0.
    entry.hasValue = raw.value != nullptr;
    entry.value = entry.hasValue ? *raw.value : 0;
    list->push_back(entry);
  }
  return true;
}

bool ParameterTable::Announce(std::intptr_t a, const kv::ParamDescriptor* descriptor) {
  if (descriptor == nullptr) return false;
  ParameterEntry entry;
  entry.index = descriptor->index;
  entry.name = BoundedText(descriptor->name, sizeof descriptor->name);
  entry.kind = descriptor->kind;
  entry.valueSize = descriptor->valueSize;
  entry.announceWord = a;
  DecodeRecord(descriptor->record, &entry);
  // A repeated index overwrites its entry in place, so indexes stay unique and the order of first
  // announcement holds.
  for (ParameterEntry& known : entries_) {
    if (known.index == entry.index) {
      known = entry;
      return true;
    }
  }
  entries_.push_back(entry);
  return true;
}

bool ParameterTable::ReplaceValueList(const kv::ParamDescriptor* descriptor) {
  if (descriptor == nullptr) return false;
  for (ParameterEntry& known : entries_) {
    if (known.index != descriptor->index) continue;
    // Decoded into a local list first, so a bad record leaves the known one untouched. On success
    // the entry becomes a list whatever its record was before, while its name, kind and size stay.
    std::vector<ParameterListEntry> list;
    if (!DecodeValueList(descriptor->record, &list)) return false;
    known.list = std::move(list);
    known.record = ParameterRecord::kList;
    known.recordWords[0] = 2;
    known.recordWords[1] = 16;
    return true;
  }
  return false;
}

// The pointer leads into the vector: announcing a new parameter may move the entries and leave it
// dangling.
const ParameterEntry* ParameterTable::Find(std::int32_t index) const {
  for (const ParameterEntry& entry : entries_) {
    if (entry.index == index) return &entry;
  }
  return nullptr;
}

// Tries exact names, then folded ones, then the corrected spellings, so two names that differ only
// in case can both be reached. "filter prototype" matches no announced name, folds to the
// corrected spelling and finds "Filter Protorype".
const ParameterEntry* ParameterTable::FindByName(const std::string& name) const {
  for (const ParameterEntry& entry : entries_) {
    if (entry.name == name) return &entry;
  }
  const std::string wanted = Folded(name);
  for (const ParameterEntry& entry : entries_) {
    if (Folded(entry.name) == wanted) return &entry;
  }
  for (const CorrectedName& correction : kCorrectedNames) {
    if (Folded(correction.corrected) != wanted) continue;
    for (const ParameterEntry& entry : entries_) {
      if (entry.name == correction.announced) return &entry;
    }
  }
  return nullptr;
}

std::string ParameterKindName(std::int32_t kind) {
  switch (kind) {
    case kv::kParamInteger: return "integer";
    case kv::kParamReal: return "real";
    case kv::kParamSwitch: return "switch";
    case kv::kParamPinFormat: return "pin-format";
    case kv::kParamCrossoverLocks: return "locks";
    // A kind without a name still prints its number, so 99 would give "kind 99".
    default: return "kind " + std::to_string(kind);
  }
}

}  // namespace trivo
