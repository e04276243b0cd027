/*
 * Turns a running session into a text report on standard output. RunInfo starts the session and
 * passes it to WriteInfo, which prints the effect, its input and output pins and then a line for
 * each announced parameter. For that line ParameterValueText asks the effect for the current
 * value, and DescribeParameter joins it to what the parameter table holds. The value is formatted
 * by the parameter's kind, the range or list by its record.
 */
#include "host/info_command.h"

#include <cstdio>
#include <cstring>
#include <iostream>

#include "host/number_text.h"
#include "host/parameter_value.h"
#include "host/pin_conversion.h"
#include "host/program_session.h"

namespace trivo {
namespace {

constexpr std::size_t kPinNameBytes = 512;

std::string Number(double value) { return NumberText(value, kReportDigits); }

std::string PinName(HostSession& session, std::int32_t index, std::int32_t direction) {
  char text[kPinNameBytes] = {};
  session.effect()->GetPinName(index, direction, text);
  // Ends the text within the buffer even if the effect filled all 512 bytes.
  text[kPinNameBytes - 1] = '\0';
  return text;
}

std::string RecordText(const ParameterEntry& entry) {
  switch (entry.record) {
    case ParameterRecord::kNone:
      return "";
    case ParameterRecord::kRange:
      return "range " + Number(entry.minimum) + " .. " + Number(entry.maximum);
    case ParameterRecord::kSwitch:
      return "switch " + entry.onText + "/" + entry.offText;
    case ParameterRecord::kLocks:
      return "three flags 0/1";
    case ParameterRecord::kList: {
      std::string text = "list";
      for (const ParameterListEntry& item : entry.list) {
        // An item "Low" with value 2 adds "Low"=2 with its quotes; an item without a value shows a
        // question mark instead.
        text += " \"" + item.text + "\"=" + (item.hasValue ? std::to_string(item.value) : "?");
      }
      return entry.list.empty() ? "list (empty)" : text;
    }
    case ParameterRecord::kUnknown:
      return "record " + std::to_string(entry.recordWords[0]) + "," +
             std::to_string(entry.recordWords[1]);
  }
  // Reached only if record matches none of the cases above, since each of them returns.
  return "";
}

}  // namespace

std::string DescribeParameter(const ParameterEntry& entry, const std::string& value) {
  // snprintf cuts the fixed columns at 399 characters; the record and the value are appended as
  // strings, so neither is cut.
  char head[400];
  std::snprintf(head, sizeof head, "  %3d  %-26s %-10s %3d  ", entry.index,
                ("\"" + entry.name + "\"").c_str(), ParameterKindName(entry.kind).c_str(),
                entry.valueSize);
  return std::string(head) + RecordText(entry) + "  value " + value;
}

std::string ParameterValueText(HostSession& session, const ParameterEntry& entry) {
  ParameterValue value;
  if (session.GetParameter(entry.index, &value) == 0) return "-";
  // The kind decides which member of value is read; a kind without its own case is shown as its
  // first integer.
  switch (entry.kind) {
    case kv::kParamReal:
      return Number(value.real);
    case kv::kParamCrossoverLocks:
      return std::to_string(value.ints[0]) + "," + std::to_string(value.ints[1]) + "," +
             std::to_string(value.ints[2]);
    case kv::kParamPinFormat: {
      PinSampleFormat format;
      // format is read only if the flags were recognised; the sample count is printed either way,
      // as in "unknown format x2".
      const bool known = PinFormatFromFlags(value.pinFormat.formatFlags, &format);
      return std::string(known ? PinFormatName(format) : "unknown format") + " x" +
             std::to_string(value.pinFormat.sampleCount);
    }
    default:
      return std::to_string(value.ints[0]);
  }
}

void WriteInfo(HostSession& session, std::ostream& out) {
  const EffectProps& props = session.props();
  out << "effect: \"" << props.name << "\" value " << props.value << "\n";
  out << "inputs: " << props.inputPins << "\n";
  for (std::int32_t i = 0; i < props.inputPins; ++i) {
    out << "  " << i << "  \"" << PinName(session, i, 0) << "\"\n";
  }
  out << "outputs: " << props.outputPins << "\n";
  for (std::int32_t i = 0; i < props.outputPins; ++i) {
    out << "  " << i << "  \"" << PinName(session, i, 1) << "\"\n";
  }
  const auto& entries = session.parameters().entries();
  out << "parameters: " << entries.size() << " announced\n";
  for (const ParameterEntry& entry : entries) {
    out << DescribeParameter(entry, ParameterValueText(session, entry)) << "\n";
  }
  std::int32_t lock[3] = {};
  // This line appears only if the table lacks the index and the effect still answers for it, so a
  // parameter is not listed twice.
  if (session.parameters().Find(kUnannouncedBandLockIndex) == nullptr &&
      session.GetParameter(kUnannouncedBandLockIndex, lock) != 0) {
    out << "  " << kUnannouncedBandLockIndex << "  (not announced)  value " << lock[0] << "\n";
  }
}

int RunInfo(const CommandLineOptions& options) {
  ProgramSession program;
  // A nonzero status ends the command before anything is reported and becomes its exit status.
  if (const int status = StartConfiguredSession(options, &program)) return status;
  WriteInfo(*program.session, std::cout);
  std::cout.flush();
  // The flush comes first so that a failed write, such as to a full disk, shows in the stream's
  // state and gives 1.
  return std::cout ? 0 : 1;
}

}  // namespace trivo
