#include "host/command_line.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace trivo {
namespace {

struct CommandName {
  const char* word;
  Command command;
};

constexpr CommandName kCommands[] = {{"info", Command::kInfo},
                                     {"render", Command::kRender},
                                     {"editor", Command::kEditor},
                                     {"screenshot", Command::kScreenshot}};

bool ParseBoundedInteger(const std::string& text, std::int32_t low, std::int32_t high,
                         std::int32_t* value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || parsed < low || parsed > high) return false;
  *value = static_cast<std::int32_t>(parsed);
  return true;
}

// NAME_OR_INDEX=VALUE; false when there is no '=' or nothing before it.
bool SplitSetting(const std::string& text, ParameterSetting* setting) {
  const std::size_t split = text.find('=');
  if (split == std::string::npos || split == 0) return false;
  *setting = {text.substr(0, split), text.substr(split + 1)};
  return true;
}

// A time in seconds: a finite number, zero or more.
bool ParseSeconds(const std::string& text, double* seconds) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(parsed) || parsed < 0.0) return false;
  *seconds = parsed;
  return true;
}

class Parser {
 public:
  Parser(int argc, const char* const* argv) : args_(argv + (argc > 0 ? 1 : 0), argv + argc) {}

  ParsedCommandLine Run() {
    for (const std::string& arg : args_) {
      if (arg == "--help" || arg == "-h") {
        result_.ok = true;
        result_.options.command = Command::kHelp;
        return result_;
      }
    }
    if (args_.empty()) return Fail("no command given (info, render, editor or screenshot)");
    if (!ParseCommand(args_[0])) return result_;
    for (position_ = 1; position_ < args_.size(); ++position_) {
      if (!ParseWord(args_[position_])) return result_;
    }
    if (!CheckCombination()) return result_;
    result_.ok = true;
    return result_;
  }

 private:
  ParsedCommandLine Fail(const std::string& error) {
    result_.ok = false;
    result_.error = error;
    return result_;
  }

  bool ParseCommand(const std::string& word) {
    for (const CommandName& c : kCommands) {
      if (word == c.word) {
        result_.options.command = c.command;
        return true;
      }
    }
    Fail(word.rfind("-", 0) == 0 ? "an option before the command: " + word
                                 : "unknown command " + word);
    return false;
  }

  // The value of an option: after '=' in the same word, else the next word.
  bool TakeValue(const std::string& name, const std::string& attached, bool hasAttached,
                 std::string* value) {
    if (hasAttached) {
      *value = attached;
      return true;
    }
    if (position_ + 1 >= args_.size()) {
      Fail(name + " needs a value");
      return false;
    }
    *value = args_[++position_];
    return true;
  }

  bool ParseWord(const std::string& word) {
    CommandLineOptions& o = result_.options;
    if (word.size() < 2 || word[0] != '-') {
      if (!o.input.empty()) {
        Fail("more than one input file: " + o.input + " and " + word);
        return false;
      }
      o.input = word;
      return true;
    }
    const std::size_t equals = word.find('=');
    const bool hasAttached = word.rfind("--", 0) == 0 && equals != std::string::npos;
    const std::string name = hasAttached ? word.substr(0, equals) : word;
    const std::string attached = hasAttached ? word.substr(equals + 1) : std::string();
    if (name == "--trace") {
      if (hasAttached) return Fail("--trace takes no value").ok;
      o.trace = true;
      return true;
    }
    std::string value;
    if (name == "-o" || name == "--output") {
      if (!TakeValue(name, attached, hasAttached, &value)) return false;
      if (value.empty()) return Fail(name + " needs a non-empty value").ok;
      o.output = value;
      return true;
    }
    if (name == "--plugin" || name == "--state" || name == "--save-state" || name == "--setup" ||
        name == "--save-setup") {
      if (!TakeValue(name, attached, hasAttached, &value)) return false;
      if (value.empty()) return Fail(name + " needs a non-empty value").ok;
      std::string* field = name == "--plugin"       ? &o.plugin
                           : name == "--state"      ? &o.stateIn
                           : name == "--save-state" ? &o.stateOut
                           : name == "--setup"      ? &o.setupIn
                                                    : &o.setupOut;
      *field = value;
      return true;
    }
    if (name == "--rate") {
      if (!TakeValue(name, attached, hasAttached, &value)) return false;
      if (!ParseBoundedInteger(value, kMinRate, kMaxRate, &o.rate)) {
        return Fail("--rate " + value + ": not a sample rate in Hz (" + std::to_string(kMinRate) +
                    ".." + std::to_string(kMaxRate) + ")")
            .ok;
      }
      o.rateGiven = true;
      return true;
    }
    if (name == "--block") {
      if (!TakeValue(name, attached, hasAttached, &value)) return false;
      if (!ParseBoundedInteger(value, kMinBlock, kMaxBlock, &o.block)) {
        return Fail("--block " + value + ": not a block size (" + std::to_string(kMinBlock) +
                    ".." + std::to_string(kMaxBlock) + " samples)")
            .ok;
      }
      return true;
    }
    if (name == "--pin-format") {
      if (!TakeValue(name, attached, hasAttached, &value)) return false;
      if (!ParsePinFormat(value, &o.pinFormat)) {
        return Fail("--pin-format " + value + ": not one of f64, f32, s32, s16, s8").ok;
      }
      return true;
    }
    if (name == "--out-format") {
      if (!TakeValue(name, attached, hasAttached, &value)) return false;
      if (!ParseOutputFormat(value, &o.outFormat)) {
        return Fail("--out-format " + value + ": not one of f64, f32, s24, s16").ok;
      }
      return true;
    }
    if (name == "--set") {
      if (!TakeValue(name, attached, hasAttached, &value)) return false;
      ParameterSetting setting;
      if (!SplitSetting(value, &setting)) {
        return Fail("--set " + value + ": expected NAME_OR_INDEX=VALUE").ok;
      }
      o.settings.push_back(setting);
      return true;
    }
    if (name == "--set-at") {
      if (!TakeValue(name, attached, hasAttached, &value)) return false;
      const std::size_t colon = value.find(':');
      TimedParameterSetting timed;
      if (colon == std::string::npos || !ParseSeconds(value.substr(0, colon), &timed.seconds) ||
          !SplitSetting(value.substr(colon + 1), &timed.setting)) {
        return Fail("--set-at " + value + ": expected SECONDS:NAME_OR_INDEX=VALUE").ok;
      }
      if (!o.timedSettings.empty() && timed.seconds < o.timedSettings.back().seconds) {
        return Fail("--set-at " + value + ": earlier than the --set-at before it; give them in time order").ok;
      }
      timed.text = value;
      o.timedSettings.push_back(timed);
      return true;
    }
    Fail("unknown option " + name);
    return false;
  }

  bool CheckCombination() {
    const CommandLineOptions& o = result_.options;
    if (!o.timedSettings.empty() && o.command != Command::kRender) {
      return Fail("--set-at applies to render only").ok;
    }
    switch (o.command) {
      case Command::kInfo:
        if (!o.input.empty()) return Fail("info takes no input file (" + o.input + ")").ok;
        if (!o.output.empty()) return Fail("info takes no -o").ok;
        return true;
      case Command::kRender:
        if (o.output.empty()) return Fail("render needs -o DIR").ok;
        return true;
      case Command::kScreenshot:
        if (o.output.empty()) return Fail("screenshot needs -o FILE.png").ok;
        return true;
      case Command::kEditor:
        if (!o.output.empty()) return Fail("editor takes no -o").ok;
        return true;
      case Command::kHelp: return true;
    }
    return true;
  }

  std::vector<std::string> args_;
  std::size_t position_ = 0;
  ParsedCommandLine result_;
};

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  return Parser(argc, argv).Run();
}

std::string UsageText() {
  return "usage: orvane COMMAND [IN] [options]\n"
         "\n"
         "commands:\n"
         "  info                      effect name and value, pins, announced parameters\n"
         "  render [IN] -o DIR        process IN (any libsndfile format; mono feeds both\n"
         "                            channels) or the test signal into DIR/left-band1.wav\n"
         "                            .. DIR/right-band4.wav\n"
         "  editor [IN]               the editor in a window while IN plays (needs a display)\n"
         "  screenshot [IN] -o FILE   the editor after a few seconds of IN, as PNG\n"
         "\n"
         "options:\n"
         "  --plugin PATH             effect library (default: libtrivo4way.so of the build)\n"
         "  --rate HZ                 sample rate of the test signal (default 48000)\n"
         "  --block N                 samples per block (default 512)\n"
         "  --pin-format FMT          samples on the pins: f64 f32 s32 s16 s8 (default f64)\n"
         "  --out-format FMT          band files: f64 f32 s24 s16 (default f64)\n"
         "  --set NAME_OR_INDEX=VALUE set a parameter; repeatable, applied in order\n"
         "                            (names without regard to case; real numbers,\n"
         "                            integers, ON/OFF, three flags for the crossover\n"
         "                            locks: 20=1,0,1; a list entry by its value, text\n"
         "                            or leading number: 13=8, 13=48 dB/oct, 13=48;\n"
         "                            a value the effect clamps is warned of)\n"
         "  --set-at SECONDS:NAME_OR_INDEX=VALUE\n"
         "                            render: set a parameter while rendering, between\n"
         "                            blocks at the first block boundary at or after\n"
         "                            SECONDS; repeatable, in time order\n"
         "  --state FILE              load the effect's stored state from FILE\n"
         "  --save-state FILE         save the effect's stored state to FILE\n"
         "  --setup FILE.dat          load a setup file through the editor\n"
         "  --save-setup FILE.dat     save a setup file through the editor\n"
         "  --trace                   every host callback on stderr, one per line\n"
         "  --help                    this text\n"
         "\n"
         "exit status: 0 success, 1 failure, 2 usage error\n";
}

}  // namespace trivo
