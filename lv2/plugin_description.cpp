/*
 * Writes the two Turtle texts of the bundle. The manifest is built from constants alone; the
 * plug-in's own text walks the audio ports and then ControlPorts(), so its indexes match the ones
 * the running instance uses. For each control port DescribeControlPort turns the effect's
 * parameter record into a name, range, default and value list, which PluginTurtle prints. A port
 * that cannot be described ends the whole text with an error.
 */
#include "lv2/plugin_description.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "lv2/effect_parameters.h"
#include "lv2/plugin_uris.h"

namespace trivo::lv2 {
namespace {

constexpr const char* kPrefixes =
    "@prefix doap: <http://usefulinc.com/ns/doap#> .\n"
    "@prefix lv2: <http://lv2plug.in/ns/lv2core#> .\n"
    "@prefix rdf: <http://www.w3.org/1999/02/22-rdf-syntax-ns#> .\n"
    "@prefix rdfs: <http://www.w3.org/2000/01/rdf-schema#> .\n"
    "@prefix ui: <http://lv2plug.in/ns/extensions/ui#> .\n"
    "@prefix urid: <http://lv2plug.in/ns/ext/urid#> .\n"
    "@prefix work: <http://lv2plug.in/ns/ext/worker#> .\n"
    "@prefix state: <http://lv2plug.in/ns/ext/state#> .\n"
    "@prefix opts: <http://lv2plug.in/ns/ext/options#> .\n"
    "@prefix bufsz: <http://lv2plug.in/ns/ext/buf-size#> .\n"
    "@prefix pprop: <http://lv2plug.in/ns/ext/port-props#> .\n\n";

// Quotes and backslashes get a backslash in front, since either would otherwise end or alter the
// Turtle string: Low "A" becomes "Low \"A\"".
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// A Turtle decimal that reads back as the same float.
std::string Number(float value) {
  // Nine significant digits are enough to tell any two floats apart, so 0.1f is written as
  // 0.100000001. A whole number such as 1 gets ".0" to make it a decimal, while 1e+10 is left
  // alone because a suffix would break it.
  char text[64];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  std::string s = text;
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s;
}

std::string Trimmed(const std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return text.substr(0, end);
}

// The name a host shows: the pin's name of the channel or band, then the
// announced name.
std::string PortName(const EffectFacts& facts, const ControlPort& port, const std::string& name) {
  // Output pins are ordered by channel and then band, so channel 1, band 2 takes outputPins[1 * 4
  // + 2], the seventh pin. Settings of a whole channel, locks included, take the input pin's name.
  if (port.channel < 0) return name;
  if (port.band >= 0) {
    return facts.outputPins[static_cast<std::size_t>(port.channel * kBands + port.band)] + " " + name;
  }
  return facts.inputPins[static_cast<std::size_t>(port.channel)] + " " + name;
}

// The first entry with a value replaces the preset range of 0 to 1 instead of widening it: the
// values 2, 3 and 4 give 2 to 4, not 0 to 4. If no entry has a value, the preset range stays.
void RangeOfList(const std::vector<ParameterListEntry>& list, ControlPortDescription* out) {
  bool first = true;
  for (const ParameterListEntry& e : list) {
    if (!e.hasValue) continue;
    const auto v = static_cast<float>(e.value);
    out->minimum = first ? v : std::min(out->minimum, v);
    out->maximum = first ? v : std::max(out->maximum, v);
    first = false;
  }
  out->scalePoints = list;
  std::sort(out->scalePoints.begin(), out->scalePoints.end(),
            [](const ParameterListEntry& a, const ParameterListEntry& b) { return a.value < b.value; });
}

}  // namespace

bool DescribeControlPort(const EffectFacts& facts, const ControlPort& port,
                         ControlPortDescription* out, std::string* error) {
  *out = ControlPortDescription();
  // at() throws when facts.defaults has fewer values than there are control ports.
  out->defaultValue = facts.defaults.at(port.index - kFirstControlPort);
  if (port.parameter == kBandLock) {
    // Settable but never announced: an on/off switch of its own.
    out->name = PortName(facts, port, "Band Lock");
    out->toggled = true;
    out->integer = true;
    return true;
  }
  const ParameterEntry* entry = facts.parameters->Find(port.parameter);
  if (entry == nullptr) {
    *error = "the effect announces no parameter " + std::to_string(port.parameter);
    return false;
  }
  std::string name = Trimmed(entry->name);
  // A lock is named after the two neighbouring bands it joins: lock 0 adds " 1-2" and lock 2 adds
  // " 3-4".
  if (port.lock >= 0) name += " " + std::to_string(port.lock + 1) + "-" + std::to_string(port.lock + 2);
  out->name = PortName(facts, port, name);
  switch (entry->record) {
    case ParameterRecord::kRange:
      out->minimum = static_cast<float>(entry->minimum);
      out->maximum = static_cast<float>(entry->maximum);
      out->integer = entry->kind == kv::kParamInteger;
      break;
    case ParameterRecord::kSwitch:
    case ParameterRecord::kLocks:
      // The range stays at the 0 to 1 set by ControlPortDescription.
      out->toggled = true;
      out->integer = true;
      break;
    case ParameterRecord::kList:
      // The slope port must cover the slopes of every prototype, so the gathered list is preferred
      // to the single one in the record.
      RangeOfList(port.parameter == kSlope && !facts.slopes.empty() ? facts.slopes : entry->list, out);
      out->integer = true;
      if (out->scalePoints.empty()) {
        *error = "parameter " + std::to_string(port.parameter) + " announces an empty list";
        return false;
      }
      break;
    default:
      *error = "parameter " + std::to_string(port.parameter) + " has a record of an unknown kind";
      return false;
  }
  // std::clamp below is undefined when the lower bound exceeds the upper, so the order is put
  // right first.
  if (out->minimum > out->maximum) std::swap(out->minimum, out->maximum);
  // A default outside the announced range (a setter may clamp more narrowly) is held at its edge.
  out->defaultValue = std::clamp(out->defaultValue, out->minimum, out->maximum);
  return true;
}

// Both the plug-in and the editor name the same binary and the same description file.
std::string ManifestTurtle() {
  std::ostringstream t;
  t << kPrefixes;
  t << "<" << kPluginUri << ">\n    a lv2:Plugin ;\n    lv2:binary <" << kWrapperBinary
    << "> ;\n    rdfs:seeAlso <" << kDescriptionFile << "> .\n\n";
  t << "<" << kEditorUri << ">\n    a ui:X11UI ;\n    ui:binary <" << kWrapperBinary
    << "> ;\n    rdfs:seeAlso <" << kDescriptionFile << "> .\n";
  return t.str();
}

bool PluginTurtle(const EffectFacts& facts, std::string* turtle, std::string* error) {
  std::ostringstream t;
  t << kPrefixes;
  t << "<" << kPluginUri << ">\n"
    << "    a lv2:Plugin , lv2:FilterPlugin ;\n"
    << "    doap:name " << Quoted(facts.name) << " ;\n"
    << "    lv2:requiredFeature urid:map ;\n"
    << "    lv2:optionalFeature work:schedule , lv2:hardRTCapable , opts:options ,\n"
    << "        bufsz:boundedBlockLength ;\n"
    << "    lv2:extensionData work:interface , state:interface ;\n"
    << "    ui:ui <" << kEditorUri << "> ;\n"
    << "    lv2:port ";
  bool firstPort = true;
  // Leaves the port's block open after its name, without a separator. Each further property
  // therefore begins with " ;", and the caller writes the closing bracket.
  auto open = [&](std::uint32_t index, const char* kinds, const std::string& symbol,
                  const std::string& name) {
    t << (firstPort ? "[\n" : " , [\n");
    firstPort = false;
    t << "        a " << kinds << " ;\n        lv2:index " << index << " ;\n        lv2:symbol "
      << Quoted(symbol) << " ;\n        lv2:name " << Quoted(name);
  };
  for (std::uint32_t i = 0; i < kAudioInputPorts; ++i) {
    open(i, "lv2:AudioPort , lv2:InputPort", AudioPortSymbol(i), facts.inputPins[i]);
    t << "\n    ]";
  }
  for (std::uint32_t o = 0; o < kAudioOutputPorts; ++o) {
    const std::uint32_t index = kAudioInputPorts + o;
    open(index, "lv2:AudioPort , lv2:OutputPort", AudioPortSymbol(index), facts.outputPins[o]);
    t << "\n    ]";
  }
  for (const ControlPort& port : ControlPorts()) {
    ControlPortDescription d;
    // Returns before *turtle is assigned, so the caller's string is unchanged on failure.
    if (!DescribeControlPort(facts, port, &d, error)) return false;
    open(port.index, "lv2:ControlPort , lv2:InputPort", port.symbol, d.name);
    t << " ;\n        lv2:default " << Number(d.defaultValue) << " ;\n        lv2:minimum "
      << Number(d.minimum) << " ;\n        lv2:maximum " << Number(d.maximum);
    if (d.integer) t << " ;\n        lv2:portProperty lv2:integer";
    if (d.toggled) t << " ;\n        lv2:portProperty lv2:toggled";
    if (!d.scalePoints.empty()) {
      // Marks the port as a choice among the scale points that follow, which RangeOfList has
      // sorted by value.
      t << " ;\n        lv2:portProperty lv2:enumeration";
      for (const ParameterListEntry& e : d.scalePoints) {
        t << " ;\n        lv2:scalePoint [ rdfs:label " << Quoted(e.text) << " ; rdf:value "
          << Number(static_cast<float>(e.value)) << " ]";
      }
    }
    t << "\n    ]";
  }
  t << " .\n\n";
  // Instance access is required here because the editor's Instantiate returns null without it.
  t << "<" << kEditorUri << ">\n"
    << "    a ui:X11UI ;\n"
    << "    lv2:requiredFeature ui:idleInterface , ui:parent , "
       "<http://lv2plug.in/ns/ext/instance-access> ;\n"
    << "    lv2:optionalFeature ui:resize , ui:noUserResize ;\n"
    << "    lv2:extensionData ui:idleInterface .\n";
  *turtle = t.str();
  return true;
}

}  // namespace trivo::lv2
