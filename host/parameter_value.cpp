#include "host/parameter_value.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "host/pin_conversion.h"

namespace trivo {
namespace {

// The pin format change acts only on a record with bit 0 or bit 1 of its
// flags set; bit 0 marks the record without naming a format of its own.
constexpr std::int32_t kApplyPinFormatFlag = 0x01;

bool ParseInteger(const std::string& text, std::int32_t* value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || end == text.c_str() || *end != '\0') return false;
  if (parsed < INT32_MIN || parsed > INT32_MAX) return false;
  *value = static_cast<std::int32_t>(parsed);
  return true;
}

bool ParseReal(const std::string& text, double* value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  if (errno != 0 || end == text.c_str() || *end != '\0' || !std::isfinite(parsed)) return false;
  *value = parsed;
  return true;
}

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

bool ParseSwitch(const ParameterEntry* entry, const std::string& text, std::int32_t* value) {
  const std::string upper = Upper(text);
  const std::string on = entry != nullptr && !entry->onText.empty() ? Upper(entry->onText) : "ON";
  const std::string off = entry != nullptr && !entry->offText.empty() ? Upper(entry->offText) : "OFF";
  if (upper == on || upper == "ON" || text == "1") {
    *value = 1;
    return true;
  }
  if (upper == off || upper == "OFF" || text == "0") {
    *value = 0;
    return true;
  }
  return false;
}

bool ParseListOrInteger(const ParameterEntry& entry, const std::string& text,
                        std::int32_t* value) {
  for (const ParameterListEntry& item : entry.list) {
    if (item.hasValue && item.text == text) {
      *value = item.value;
      return true;
    }
  }
  return ParseInteger(text, value);
}

bool ParseFlags(const std::string& text, std::int32_t flags[3]) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, ',')) parts.push_back(part);
  if (parts.size() != 3 || text.back() == ',') return false;
  for (int i = 0; i < 3; ++i) {
    if (!ParseSwitch(nullptr, parts[static_cast<std::size_t>(i)], &flags[i])) return false;
  }
  return true;
}

std::string ListTexts(const ParameterEntry& entry) {
  std::string texts;
  for (const ParameterListEntry& item : entry.list) {
    texts += (texts.empty() ? "\"" : ", \"") + item.text + "\"";
  }
  return texts;
}

}  // namespace

bool ResolveParameter(const ParameterTable& table, const std::string& target,
                      std::int32_t* index, std::string* error) {
  std::int32_t number;
  if (ParseInteger(target, &number)) {
    if (number == kUnannouncedBandLockIndex || table.Find(number) != nullptr) {
      *index = number;
      return true;
    }
    *error = "no parameter with index " + target;
    return false;
  }
  const ParameterEntry* entry = table.FindByName(target);
  if (entry == nullptr) {
    *error = "no parameter named \"" + target + "\"";
    return false;
  }
  *index = entry->index;
  return true;
}

bool EncodeParameterValue(const ParameterTable& table, std::int32_t index,
                          const std::string& text, std::int32_t blockSize, ParameterValue* value,
                          std::string* error) {
  *value = ParameterValue();
  const ParameterEntry* entry = table.Find(index);
  const std::string what = "parameter " + std::to_string(index);
  if (entry == nullptr) {
    if (index == kUnannouncedBandLockIndex && ParseInteger(text, &value->ints[0])) return true;
    *error = what + ": \"" + text + "\" is not an integer";
    return false;
  }
  switch (entry->kind) {
    case kv::kParamReal:
      if (ParseReal(text, &value->real)) return true;
      *error = what + " (" + entry->name + "): \"" + text + "\" is not a number";
      return false;
    case kv::kParamInteger:
      if (ParseListOrInteger(*entry, text, &value->ints[0])) return true;
      *error = what + " (" + entry->name + "): \"" + text + "\" is not an integer" +
               (entry->list.empty() ? "" : " nor one of " + ListTexts(*entry));
      return false;
    case kv::kParamSwitch:
      if (ParseSwitch(entry, text, &value->ints[0])) return true;
      *error = what + " (" + entry->name + "): \"" + text + "\" is not ON, OFF, 1 or 0";
      return false;
    case kv::kParamCrossoverLocks:
      if (ParseFlags(text, value->ints)) return true;
      *error = what + " (" + entry->name + "): \"" + text + "\" is not three flags like 1,0,1";
      return false;
    case kv::kParamPinFormat: {
      PinSampleFormat format;
      if (!ParsePinFormat(text, &format)) {
        *error = what + " (" + entry->name + "): \"" + text + "\" is not f64, f32, s32, s16 or s8";
        return false;
      }
      value->pinFormat.formatFlags = PinFormatFlag(format) | kApplyPinFormatFlag;
      value->pinFormat.sampleCount = blockSize;
      value->pinFormat.capacity = blockSize;
      return true;
    }
    default:
      if (entry->valueSize == 4 && ParseInteger(text, &value->ints[0])) return true;
      *error = what + " (" + entry->name + "): its kind " + std::to_string(entry->kind) +
               " cannot be set from the command line";
      return false;
  }
}

}  // namespace trivo
