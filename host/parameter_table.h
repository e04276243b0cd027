// The host's own table of the parameters an effect announces (callback opcode
// 27), decoded from the effect's records while the callback runs (the records
// live only that long), and the replacement of a value list (opcode 30).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/kv_effect.h"

namespace trivo {

// Which record followed the descriptor, told by its first two words.
enum class ParameterRecord {
  kNone,     // no record (the pin format parameter)
  kRange,    // 1, 32: minimum and maximum
  kSwitch,   // 4, 572: the on and off texts
  kList,     // 2, 16: entries with text and value
  kLocks,    // 6, 40: the crossover-lock record
  kUnknown,  // a record of another layout; kept as its two words
};

struct ParameterListEntry {
  std::string text;
  bool hasValue = false;
  std::int32_t value = 0;
};

struct ParameterEntry {
  std::int32_t index = 0;
  std::string name;
  std::int32_t kind = 0;
  std::int32_t valueSize = 0;
  std::intptr_t announceWord = 0;  // argument a of the announcement
  ParameterRecord record = ParameterRecord::kNone;
  std::int32_t recordWords[2] = {0, 0};
  double minimum = 0.0;
  double maximum = 0.0;
  std::string onText;
  std::string offText;
  std::vector<ParameterListEntry> list;
};

class ParameterTable {
 public:
  // Entries beyond this are not decoded: a damaged record must not make the
  // host read without end.
  static constexpr std::int32_t kMaxListEntries = 4096;

  void Clear() { entries_.clear(); }
  // Decodes one announcement and appends it; an index announced again
  // replaces its entry in place. False (and nothing stored) for a null record.
  bool Announce(std::intptr_t a, const kv::ParamDescriptor* descriptor);
  // Replaces the value list of the parameter whose index the descriptor
  // carries; false when that parameter is unknown or the record is no list.
  bool ReplaceValueList(const kv::ParamDescriptor* descriptor);

  const std::vector<ParameterEntry>& entries() const { return entries_; }
  const ParameterEntry* Find(std::int32_t index) const;
  // The entry announced under exactly this name, else the first whose name
  // matches without regard to case and trailing spaces ("mute" for "Mute "),
  // else the one whose slip the name corrects ("Filter Prototype" for the
  // announced "Filter Protorype").
  const ParameterEntry* FindByName(const std::string& name) const;

 private:
  std::vector<ParameterEntry> entries_;
};

// Decodes the list record at the address; false when it is not one.
bool DecodeValueList(const void* record, std::vector<ParameterListEntry>* list);

// A short name of a kind code: "integer", "real", "switch", "pin-format",
// "locks", or the number.
std::string ParameterKindName(std::int32_t kind);

}  // namespace trivo
