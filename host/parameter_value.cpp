/*
 * Turns typed text into a parameter index, then into the value bytes for that parameter, and words
 * the errors and notes that go with them. ResolveParameter gives the index; EncodeParameterValue
 * looks its entry up in the table and picks a parser by the announced kind; ClampWarning later
 * compares the value asked for with the one read back. The parsers signal a misfit through their
 * result instead of writing an error, so the encoder can try a second reading of the same text,
 * such as a unit after a plain number, before it refuses. Nothing is kept between calls, and the
 * table is only read.
 */
#include "host/parameter_value.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "host/number_text.h"
#include "host/pin_conversion.h"

namespace trivo {
namespace {

// The pin format change acts only on a record with bit 0 or bit 1 of its
// flags set; bit 0 marks the record without naming a format of its own.
constexpr std::int32_t kApplyPinFormatFlag = 0x01;

// Takes the whole text or nothing: "12" passes, while "12dB" leaves end on the 'd' and fails.
// *value is written only on success, so a caller may try another reading into the same place
// afterwards.
bool ParseInteger(const std::string& text, std::int32_t* value) {
  if (text.empty()) return false;
  // strtoll reports overflow through errno but does not reset it on success, so an old error left
  // there would refuse a good number.
  errno = 0;
  char* end = nullptr;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || end == text.c_str() || *end != '\0') return false;
  // "3000000000" fits long long but not 32 bits; without this test the cast below would change the
  // number.
  if (parsed < INT32_MIN || parsed > INT32_MAX) return false;
  *value = static_cast<std::int32_t>(parsed);
  return true;
}

// Same whole-text rule as ParseInteger. strtod also reads "1e3" as 1000, and it reads "inf" and
// "nan", which the isfinite test turns away.
bool ParseReal(const std::string& text, double* value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  if (errno != 0 || end == text.c_str() || *end != '\0' || !std::isfinite(parsed)) return false;
  *value = parsed;
  return true;
}

// Maps only the ASCII letters a to z, whatever the locale; all other bytes stay as they are.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The announced texts come in addition to ON, OFF, 1 and 0, not in their place. With a null entry,
// as ParseFlags passes, only the general words count. The on side is tested first, so a text that
// fits both sides gives 1.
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

// Strips spaces only, not tabs. A text of nothing but spaces makes begin meet end and gives an
// empty string.
std::string Trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  return text.substr(begin, end - begin);
}

// The integer a text begins with ("48" of "48 dB/oct"); false when it begins
// with none.
bool LeadingInteger(const std::string& text, std::int32_t* value) {
  std::size_t end = 0;
  if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
  // Marks where the digits must start, so a lone "-" or "+" is no number. For "-6 dB" the scan
  // stops at 2 and ParseInteger gets "-6".
  const std::size_t digits = end;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  return end > digits && ParseInteger(text.substr(0, end), value);
}

// An entry of the list in force, by its value ("8"), its text ("48 dB/oct",
// without regard to case) or the number its text begins with ("48"). A number
// that is one entry's value and another's leading number is refused as
// ambiguous rather than guessed.
enum class ListMatch { kFound, kNone, kAmbiguous };

ListMatch ParseListEntry(const ParameterEntry& entry, const std::string& typed,
                         std::int32_t* value) {
  const std::string text = Trimmed(typed);
  const std::string upper = Upper(text);
  // A full text match wins before any number is considered, so an entry whose text is itself a
  // number can be picked by it. Entries without a value are passed over here and below, because
  // there would be nothing to send.
  for (const ParameterListEntry& item : entry.list) {
    if (item.hasValue && Upper(item.text) == upper) {
      *value = item.value;
      return ListMatch::kFound;
    }
  }
  std::int32_t number;
  if (!ParseInteger(text, &number)) return ListMatch::kNone;
  const ParameterListEntry* byValue = nullptr;
  const ParameterListEntry* byLeading = nullptr;
  // With "24 dB/oct" (4) and "48 dB/oct" (8), a typed "8" sets byValue and a typed "48" sets
  // byLeading, both to the second entry.
  for (const ParameterListEntry& item : entry.list) {
    if (!item.hasValue) continue;
    std::int32_t leading;
    if (byValue == nullptr && item.value == number) byValue = &item;
    if (byLeading == nullptr && LeadingInteger(item.text, &leading) && leading == number) {
      byLeading = &item;
    }
  }
  // One entry matching both ways is no conflict, hence the pointer comparison. With "2 x" (4) and
  // "4 x" (8), a typed "4" points at two entries and is refused.
  if (byValue != nullptr && byLeading != nullptr && byValue != byLeading) {
    return ListMatch::kAmbiguous;
  }
  const ParameterListEntry* found = byValue != nullptr ? byValue : byLeading;
  if (found == nullptr) return ListMatch::kNone;
  *value = found->value;
  return ListMatch::kFound;
}

bool ParseFlags(const std::string& text, std::int32_t flags[3]) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, ',')) parts.push_back(part);
  // getline yields no empty part after a final comma, so "1,0,1," also splits into three and needs
  // the second test. An empty text has no parts and fails the size test first, which keeps back()
  // from being called on it.
  if (parts.size() != 3 || text.back() == ',') return false;
  for (int i = 0; i < 3; ++i) {
    // Flags ahead of a bad part are already written when this returns false, so the caller must
    // not use the array then.
    if (!ParseSwitch(nullptr, parts[static_cast<std::size_t>(i)], &flags[i])) return false;
  }
  return true;
}

// The entries with their values: "12 dB/oct" (2), "24 dB/oct" (4).
std::string ListTexts(const ParameterEntry& entry) {
  std::string texts;
  for (const ParameterListEntry& item : entry.list) {
    if (!texts.empty()) texts += ", ";
    texts += "\"" + item.text + "\"";
    if (item.hasValue) texts += " (" + std::to_string(item.value) + ")";
  }
  return texts;
}

std::string Number(double value) { return NumberText(value, kReportDigits); }

// The unit a parameter's name gives in brackets ("Low freq [Hz]": "Hz").
std::string NamedUnit(const ParameterEntry& entry) {
  // Uses the last brackets of the name. In "Low freq [Hz]" they stand at 9 and 12, so two
  // characters from 10 on are taken.
  const std::size_t open = entry.name.rfind('[');
  const std::size_t close = entry.name.rfind(']');
  if (open == std::string::npos || close == std::string::npos || close < open) return "";
  return entry.name.substr(open + 1, close - open - 1);
}

// A number and what follows it ("3.5ms": 3.5 and "ms"), the unit trimmed.
bool SplitNumber(const std::string& text, double* number, std::string* unit) {
  const std::string trimmed = Trimmed(text);
  if (trimmed.empty()) return false;
  errno = 0;
  char* end = nullptr;
  // strtod stops at the first character that cannot belong to the number, and the rest becomes the
  // unit. The unit may be empty; both callers refuse that case.
  const double parsed = std::strtod(trimmed.c_str(), &end);
  if (errno != 0 || end == trimmed.c_str() || !std::isfinite(parsed)) return false;
  *number = parsed;
  *unit = Trimmed(std::string(end));
  return true;
}

// The factor takes a number in this unit to the base unit of its table: hertz, seconds or metres.
struct UnitScale {
  const char* unit;
  double factor;
};

// Frequencies: Hz and kHz, without regard to case ("2.5k", "2.5KHZ").
bool FrequencyWithUnit(const std::string& text, double* hz) {
  double number;
  std::string unit;
  if (!SplitNumber(text, &number, &unit) || unit.empty()) return false;
  // Spelled in capitals because the typed unit is passed through Upper before the comparison.
  static const UnitScale kUnits[] = {{"HZ", 1.0}, {"K", 1000.0}, {"KHZ", 1000.0}};
  for (const UnitScale& u : kUnits) {
    if (Upper(unit) == u.unit) {
      *hz = number * u.factor;
      return true;
    }
  }
  return false;
}

// Times and distances in samples at the rate, rounded to whole samples.
// Units are case-sensitive here: "m" is metres, "ms" milliseconds.
enum class SampleUnit { kNone, kTime, kDistance };

// Leaves *samples unrounded and does not check the rate; EncodeParameterValue does both. At 48000
// Hz "3.5ms" gives 168, and "1.20m" gives 1.2 / 343 * 48000, about 167.93. The outputs are written
// only when a unit matched.
SampleUnit SamplesWithUnit(const std::string& text, std::int32_t sampleRate, double* samples,
                           double* seconds) {
  double number;
  std::string unit;
  if (!SplitNumber(text, &number, &unit) || unit.empty()) return SampleUnit::kNone;
  static const UnitScale kTimes[] = {{"s", 1.0}, {"ms", 1e-3}, {"us", 1e-6}};
  static const UnitScale kDistances[] = {{"m", 1.0}, {"cm", 1e-2}, {"mm", 1e-3}};
  for (const UnitScale& u : kTimes) {
    if (unit == u.unit) {
      *seconds = number * u.factor;
      *samples = *seconds * sampleRate;
      return SampleUnit::kTime;
    }
  }
  for (const UnitScale& u : kDistances) {
    if (unit == u.unit) {
      *seconds = number * u.factor / kSpeedOfSoundMetresPerSecond;
      *samples = *seconds * sampleRate;
      return SampleUnit::kDistance;
    }
  }
  return SampleUnit::kNone;
}

// "168 samples = 3.5 ms at 48000 Hz" (and "= 1.2005 m at 343 m/s" for a
// distance), of the whole samples used.
std::string SamplesNote(std::int32_t samples, std::int32_t sampleRate, SampleUnit unit) {
  // Works back from the rounded count, so the note shows what is really set: 1.20 m becomes 168
  // samples and reads 1.2005 m. The rate must not be zero.
  const double seconds = static_cast<double>(samples) / sampleRate;
  char text[160];
  std::snprintf(text, sizeof text, "%d sample%s = %.6g ms at %d Hz", samples,
                samples == 1 ? "" : "s", seconds * 1e3, sampleRate);
  std::string note = text;
  if (unit == SampleUnit::kDistance) {
    // The buffer can be reused because note already holds its own copy of the first half.
    std::snprintf(text, sizeof text, " = %.6g m at %g m/s", seconds * kSpeedOfSoundMetresPerSecond,
                  kSpeedOfSoundMetresPerSecond);
    note += text;
  }
  return note;
}

// minimum and maximum carry announced limits only with a range record, and ScalarOf can read only
// these two kinds as one number.
bool IsRanged(const ParameterEntry& entry) {
  return entry.record == ParameterRecord::kRange &&
         (entry.kind == kv::kParamReal || entry.kind == kv::kParamInteger);
}

// The kind decides which union member was written, so it must also decide which one is read. A
// double holds every 32-bit integer exactly, so comparing the results loses nothing.
double ScalarOf(const ParameterEntry& entry, const ParameterValue& value) {
  return entry.kind == kv::kParamReal ? value.real : value.ints[0];
}

}  // namespace

bool ResolveParameter(const ParameterTable& table, const std::string& target,
                      std::int32_t* index, std::string* error) {
  std::int32_t number;
  // A target that is wholly an integer counts as an index and is never tried as a name.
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
                          std::string* error, std::int32_t sampleRate, std::string* note) {
  *value = ParameterValue();
  // Clears a note from an earlier call; it is filled again only when a time or distance was
  // converted.
  if (note != nullptr) note->clear();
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
      // Reached only when the plain reading failed, as "2.5k" does at the 'k'; with "[Hz]" in the
      // name it then becomes 2500.
      if (NamedUnit(*entry) == "Hz" && FrequencyWithUnit(text, &value->real)) return true;
      *error = what + " (" + entry->name + "): \"" + text + "\" is not a number" +
               (NamedUnit(*entry) == "Hz" ? " of Hz or kHz (2500, 2.5k, 2.5kHz)" : "");
      return false;
    case kv::kParamInteger:
      // A list parameter never falls through to the plain integer below, so a number the list does
      // not offer is refused.
      if (entry->record == ParameterRecord::kList) {
        switch (ParseListEntry(*entry, text, &value->ints[0])) {
          case ListMatch::kFound:
            return true;
          case ListMatch::kAmbiguous:
            *error = what + " (" + entry->name + "): \"" + text +
                     "\" is ambiguous; give the entry's text: " + ListTexts(*entry);
            return false;
          case ListMatch::kNone:
            // Leaves only the inner switch; the refusal follows below and tells an empty list from
            // a text that matched nothing.
            break;
        }
        *error = what + " (" + entry->name + "): \"" + text + "\" is " +
                 (entry->list.empty() ? std::string("refused: the list is empty now")
                                      : "none of " + ListTexts(*entry));
        return false;
      }
      // A bare integer already counts samples, so it needs no sample rate.
      if (ParseInteger(text, &value->ints[0])) return true;
      if (NamedUnit(*entry) == "sample") {
        double samples = 0.0, seconds = 0.0;
        const SampleUnit unit = SamplesWithUnit(text, sampleRate, &samples, &seconds);
        // The default rate of 0 would turn every time into 0 samples, so it is refused. The bound
        // stays below 2147483647, which keeps the rounded count within the 32-bit cast.
        if (unit != SampleUnit::kNone && sampleRate > 0 && std::fabs(samples) < 2.0e9) {
          value->ints[0] = static_cast<std::int32_t>(std::llround(samples));
          if (note != nullptr) *note = SamplesNote(value->ints[0], sampleRate, unit);
          return true;
        }
        *error = what + " (" + entry->name + "): \"" + text +
                 "\" is not a whole number of samples, a time (3.5ms, 0.01s, 250us) or a "
                 "distance of sound (1.20m, 35cm, 120mm)";
        return false;
      }
      *error = what + " (" + entry->name + "): \"" + text + "\" is not an integer";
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
      // The flag of the chosen format is joined with bit 0, which makes the effect act on the
      // record. Fields not set here keep what the reset at the top gave them.
      value->pinFormat.formatFlags = PinFormatFlag(format) | kApplyPinFormatFlag;
      value->pinFormat.sampleCount = blockSize;
      value->pinFormat.capacity = blockSize;
      return true;
    }
    default:
      // For a kind with no case of its own, a four-byte value can still be passed as an integer;
      // other sizes are refused.
      if (entry->valueSize == 4 && ParseInteger(text, &value->ints[0])) return true;
      *error = what + " (" + entry->name + "): its kind " + std::to_string(entry->kind) +
               " cannot be set from the command line";
      return false;
  }
}

std::string ClampWarning(const ParameterTable& table, std::int32_t index,
                         const ParameterValue& requested, const ParameterValue& used) {
  const ParameterEntry* entry = table.Find(index);
  if (entry == nullptr || !IsRanged(*entry)) return "";
  const double asked = ScalarOf(*entry, requested);
  const double held = ScalarOf(*entry, used);
  // Tested before the comparison with the held value, so a request beyond the limits is reported
  // as such, with the limits named.
  if (asked < entry->minimum || asked > entry->maximum) {
    return Number(asked) + " is outside " + Number(entry->minimum) + " .. " +
           Number(entry->maximum) + "; the effect uses " + Number(held);
  }
  // The comparison is exact, so a value the effect merely rounded is reported as well.
  if (held != asked) return "the effect uses " + Number(held) + " instead of " + Number(asked);
  return "";
}

}  // namespace trivo
