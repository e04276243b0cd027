/*
 * Turns the argument words into a ParsedCommandLine in two passes. The first reads the words from
 * left to right and checks each value by itself; the second, CheckCombination, judges what the
 * command allows once all options are known, so their order on the line does not matter there. The
 * first failure ends the parse with its message in result_, which the methods of Parser share
 * along with the reading position. No file is opened here: names are checked only as text.
 */
#include "host/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace trivo {
namespace {

struct CommandName {
  const char* word;
  Command command;
};

// A new command needs more than a row here: CheckCombination has a case per command, and the "no
// command given" message and UsageText list the words by hand.
constexpr CommandName kCommands[] = {{"info", Command::kInfo},
                                     {"render", Command::kRender},
                                     {"editor", Command::kEditor},
                                     {"screenshot", Command::kScreenshot},
                                     {"live", Command::kLive},
                                     {"response", Command::kResponse},
                                     {"export", Command::kExport}};

// Writes *value only on success, so an option's default survives a refused text. The bounds are
// tested on the long long before the cast to 32 bits, so a large number cannot wrap into range.
bool ParseBoundedInteger(const std::string& text, std::int32_t low, std::int32_t high,
                         std::int32_t* value) {
  if (text.empty()) return false;
  // strtoll reports overflow only through errno and never clears it, so a value left by an earlier
  // call would refuse a good number.
  errno = 0;
  char* end = nullptr;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  // The end test refuses trailing text: "48k" stops at the k. Empty text needs its own check
  // above, because there the end is reached at once with a result of 0.
  if (errno != 0 || *end != '\0' || parsed < low || parsed > high) return false;
  *value = static_cast<std::int32_t>(parsed);
  return true;
}

// NAME_OR_INDEX=VALUE; false when there is no '=' or nothing before it.
bool SplitSetting(const std::string& text, ParameterSetting* setting) {
  // The first '=' splits, so a later one stays in the value. "20=1,0,1" gives the name "20" and
  // the value "1,0,1"; "13=" passes here with an empty value.
  const std::size_t split = text.find('=');
  if (split == std::string::npos || split == 0) return false;
  *setting = {text.substr(0, split), text.substr(split + 1)};
  return true;
}

// "A,B": two channel numbers from 1, stored 0-based.
bool ParseChannelPick(const std::string& text, ChannelPick* pick) {
  // Only the first comma splits, so "1,2,3" leaves "2,3" as the second number and is refused.
  // "3,4" is stored as channels 2 and 3, and the same channel may be named twice.
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  std::int32_t a = 0, b = 0;
  constexpr std::int32_t kMaxChannel = 1024;
  if (!ParseBoundedInteger(text.substr(0, comma), 1, kMaxChannel, &a) ||
      !ParseBoundedInteger(text.substr(comma + 1), 1, kMaxChannel, &b)) {
    return false;
  }
  *pick = {true, a - 1, b - 1};
  return true;
}

bool EndsWith(const std::string& path, const std::string& extension) {
  // Without this check the subtraction below would wrap for a path shorter than the extension.
  if (path.size() < extension.size()) return false;
  std::string tail = path.substr(path.size() - extension.size());
  // Only the path's tail is lowered, and only in ASCII, so the extension must be passed in lower
  // case: "plot.PNG" matches ".png".
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == extension;
}

// A time in seconds: a finite number, zero or more.
bool ParseSeconds(const std::string& text, double* seconds) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  // strtod accepts "inf" and "nan" without an error, and a NaN would also pass the test for
  // negative values, so finiteness is tested separately.
  if (errno != 0 || *end != '\0' || !std::isfinite(parsed) || parsed < 0.0) return false;
  *seconds = parsed;
  return true;
}

// "a,b,c" into its names; empty names are kept, so that they are refused.
std::vector<std::string> SplitPortList(const std::string& text) {
  std::vector<std::string> names;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // For the last name comma is npos; the count is then huge and substr cuts it at the end of the
    // text. "a,,b" gives three names, the middle one empty, and empty text gives one empty name.
    names.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return names;
    start = comma + 1;
  }
}

// Good for one Run, since position_ and result_ carry the state of a single parse. Methods
// returning bool give false only after Fail has stored the reason, so callers pass the false on
// without adding a message.
class Parser {
 public:
  // The program name is skipped when there is one; with argc 0 both ends are argv and the list is
  // empty.
  Parser(int argc, const char* const* argv) : args_(argv + (argc > 0 ? 1 : 0), argv + argc) {}

  ParsedCommandLine Run() {
    // Help is looked for in all words before anything is parsed, so it wins over errors elsewhere
    // on the line, and even where the word stands as an option's value.
    for (const std::string& arg : args_) {
      if (arg == "--help" || arg == "-h") {
        result_.ok = true;
        result_.options.command = Command::kHelp;
        return result_;
      }
    }
    if (args_.empty()) {
      return Fail("no command given (info, render, response, export, editor, screenshot or live)");
    }
    if (!ParseCommand(args_[0])) return result_;
    // position_ is a member because TakeValue moves it onto the value it consumes. In "render -o
    // out a.wav" the word -o is at 1, TakeValue advances to 2, and the loop goes on with a.wav at
    // 3.
    for (position_ = 1; position_ < args_.size(); ++position_) {
      if (!ParseWord(args_[position_])) return result_;
    }
    if (!CheckCombination()) return result_;
    result_.ok = true;
    return result_;
  }

 private:
  // Returns the result so that Run can return it directly; the bool methods append .ok, which is
  // false at that point, to fail in one statement.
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
    // rfind with position 0 tests only the start of the word, so it tells a misplaced option from
    // a misspelt command.
    Fail(word.rfind("-", 0) == 0 ? "an option before the command: " + word
                                 : "unknown command " + word);
    return false;
  }

  // The value of an option: after '=' in the same word, else the next word.
  bool TakeValue(const std::string& name, const std::string& attached, bool hasAttached,
                 std::string* value) {
    // hasAttached is passed separately from the text because "--output=" attaches an empty value:
    // that must not make the next word the value.
    if (hasAttached) {
      *value = attached;
      return true;
    }
    // The next word is taken as it stands, even when it begins with a dash, so a value may look
    // like an option.
    if (position_ + 1 >= args_.size()) {
      Fail(name + " needs a value");
      return false;
    }
    *value = args_[++position_];
    return true;
  }

  // Handles one word, together with the word after it when an option takes its value from there.
  // Most options given twice keep the last value; --set and --set-at collect theirs in order.
  bool ParseWord(const std::string& word) {
    CommandLineOptions& o = result_.options;
    // A lone "-" counts as an input name, not as an option. Inputs may stand between options;
    // input keeps the first one, while inputs lists them all for render.
    if (word.size() < 2 || word[0] != '-') {
      if (o.inputs.empty()) o.input = word;
      o.inputs.push_back(word);
      return true;
    }
    const std::size_t equals = word.find('=');
    // Only long options split at '=', and at the first one: "--set=13=8" becomes the name "--set"
    // with the value "13=8". A word such as "-o=x" stays whole and ends as an unknown option.
    const bool hasAttached = word.rfind("--", 0) == 0 && equals != std::string::npos;
    const std::string name = hasAttached ? word.substr(0, equals) : word;
    const std::string attached = hasAttached ? word.substr(equals + 1) : std::string();
    // Flags refuse an attached value, so "--quiet=0" is an error and does not switch quiet on. The
    // conditional below selects the field itself, and -q and --quiet share one.
    if (name == "--trace" || name == "--quiet" || name == "-q" || name == "--no-editor") {
      if (hasAttached) return Fail(name + " takes no value").ok;
      (name == "--trace" ? o.trace : name == "--no-editor" ? o.noEditor : o.quiet) = true;
      return true;
    }
    std::string value;
    if (name == "-o" || name == "--output") {
      if (!TakeValue(name, attached, hasAttached, &value)) return false;
      // An empty string in these fields means that the option was not given, which is how
      // CheckCombination reads them, so an empty value must be refused here.
      if (value.empty()) return Fail(name + " needs a non-empty value").ok;
      o.output = value;
      return true;
    }
    if (name == "--plugin" || name == "--state" || name == "--save-state" || name == "--setup" ||
        name == "--save-setup" || name == "--multichannel") {
      if (!TakeValue(name, attached, hasAttached, &value)) return false;
      if (value.empty()) return Fail(name + " needs a non-empty value").ok;
      // The last branch stands for --multichannel without testing for it, so a name added to the
      // condition above also needs its own branch here.
      std::string* field = name == "--plugin"       ? &o.plugin
                           : name == "--state"      ? &o.stateIn
                           : name == "--save-state" ? &o.stateOut
                           : name == "--setup"      ? &o.setupIn
                           : name == "--save-setup" ? &o.setupOut
                                                    : &o.multichannel;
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
      // Remembers that the rate was asked for, even when it equals the default: live refuses it on
      // this flag, and ReadCommandInput warns on it.
      o.rateGiven = true;
      return true;
    }
    if (name == "--points") {
      if (!TakeValue(name, attached, hasAttached, &value)) return false;
      if (!ParseBoundedInteger(value, kMinPoints, kMaxPoints, &o.points)) {
        return Fail("--points " + value + ": not a number of frequencies (" +
                    std::to_string(kMinPoints) + ".." + std::to_string(kMaxPoints) + ")")
            .ok;
      }
      return true;
    }
    if (name == "--block") {
      if (!TakeValue(name, attached, hasAttached, &value)) return false;
      if (!ParseBoundedInteger(value, kMinBlock, kMaxBlock, &o.block)) {
        return Fail("--block " + value + ": not a block size (" + std::to_string(kMinBlock) +
                    ".." + std::to_string(kMaxBlock) + " samples)")
            .ok;
      }
      o.blockGiven = true;
      return true;
    }
    if (name == "--connect-in" || name == "--connect-out") {
      if (!TakeValue(name, attached, hasAttached, &value)) return false;
      const std::size_t wanted = name == "--connect-in" ? 2 : 8;
      std::vector<std::string> ports = SplitPortList(value);
      // The count alone is not enough: "a," splits into two names, the right number for
      // --connect-in, but the second is empty.
      if (ports.size() != wanted ||
          std::find(ports.begin(), ports.end(), std::string()) != ports.end()) {
        return Fail(name + " " + value + ": expected " + std::to_string(wanted) +
                    " JACK port names separated by commas")
            .ok;
      }
      (name == "--connect-in" ? o.connectIn : o.connectOut) = std::move(ports);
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
        return Fail("--out-format " + value + ": not one of " + OutputFormatNames()).ok;
      }
      o.outFormatGiven = true;
      return true;
    }
    if (name == "--channels") {
      if (!TakeValue(name, attached, hasAttached, &value)) return false;
      if (!ParseChannelPick(value, &o.channels)) {
        return Fail("--channels " + value + ": expected two channel numbers A,B from 1").ok;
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
      // The first colon ends the time, so later ones stay in the setting: "1.5:13=8" gives 1.5
      // seconds, the name "13" and the value "8".
      const std::size_t colon = value.find(':');
      TimedParameterSetting timed;
      // The test for npos must come first, because npos + 1 wraps to 0 and the whole text would be
      // read as the setting.
      if (colon == std::string::npos || !ParseSeconds(value.substr(0, colon), &timed.seconds) ||
          !SplitSetting(value.substr(colon + 1), &timed.setting)) {
        return Fail("--set-at " + value + ": expected SECONDS:NAME_OR_INDEX=VALUE").ok;
      }
      // Comparing with the last entry is enough to keep the list sorted. Equal times are allowed
      // and keep their order: 1.0 after 1.0 passes, 0.5 after 1.0 does not.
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

  // Runs after the last word, when an empty field or list can be taken as an option not given. The
  // rules shared by several commands come first, then those of the command itself.
  bool CheckCombination() {
    const CommandLineOptions& o = result_.options;
    const bool render = o.command == Command::kRender;
    // With the extra inputs refused here, the other commands can look at input alone.
    if (!render) {
      if (!o.timedSettings.empty()) return Fail("--set-at applies to render only").ok;
      if (!o.multichannel.empty()) return Fail("--multichannel applies to render only").ok;
      if (o.inputs.size() > 1) {
        return Fail("more than one input file: " + o.inputs[0] + " and " + o.inputs[1]).ok;
      }
    }
    if (o.command != Command::kLive &&
        (o.noEditor || !o.connectIn.empty() || !o.connectOut.empty())) {
      return Fail("--no-editor, --connect-in and --connect-out are options of live").ok;
    }
    switch (o.command) {
      case Command::kInfo:
        if (!o.input.empty()) return Fail("info takes no input file (" + o.input + ")").ok;
        if (!o.output.empty()) return Fail("info takes no -o").ok;
        return true;
      case Command::kRender:
        // The two kinds of output exclude each other and one of them is required. No input at all
        // passes in both forms, since only a second one is refused for --multichannel.
        if (!o.multichannel.empty()) {
          if (!o.output.empty()) return Fail("render takes -o DIR or --multichannel FILE, not both").ok;
          if (o.inputs.size() > 1) return Fail("--multichannel FILE takes one input file").ok;
          return true;
        }
        if (o.output.empty()) return Fail("render needs -o DIR (or --multichannel FILE)").ok;
        return true;
      case Command::kScreenshot:
        if (o.output.empty()) return Fail("screenshot needs -o FILE.png").ok;
        if (!EndsWith(o.output, ".png")) {
          return Fail("screenshot -o " + o.output + ": writes PNG only; name a .png file").ok;
        }
        return true;
      case Command::kEditor:
        if (!o.output.empty()) return Fail("editor takes no -o").ok;
        return true;
      case Command::kLive:
        if (!o.input.empty()) return Fail("live takes no input file (" + o.input + ")").ok;
        if (!o.output.empty()) return Fail("live takes no -o").ok;
        // Tests the flags, not the values, because rate and block hold defaults even when neither
        // option was given.
        if (o.rateGiven || o.blockGiven) {
          return Fail("live runs at the JACK server's rate and buffer size (no --rate, --block)")
              .ok;
        }
        return true;
      case Command::kResponse:
        if (!o.input.empty()) return Fail("response takes no input file (" + o.input + ")").ok;
        if (o.output.empty()) return Fail("response needs -o FILE.png or -o FILE.csv").ok;
        if (!EndsWith(o.output, ".png") && !EndsWith(o.output, ".csv")) {
          return Fail("response -o " + o.output + ": writes .png or .csv; name one").ok;
        }
        return true;
      case Command::kExport:
        if (!o.input.empty()) return Fail("export takes no input file (" + o.input + ")").ok;
        if (o.output.empty()) return Fail("export needs -o FILE").ok;
        return true;
      // Run returns for help before it gets here and kCommands has no word for it, so this case
      // only completes the switch.
      case Command::kHelp: return true;
    }
    // Reached only by a value outside the cases above, as each of them returns.
    return true;
  }

  std::vector<std::string> args_;
  std::size_t position_ = 0;
  ParsedCommandLine result_;
};

}  // namespace

// A fresh Parser for each call keeps one parse from seeing the settings or errors of another.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  return Parser(argc, argv).Run();
}

// The defaults, formats and command names here are plain text, while the ranges in the error
// messages are built from the constants; a changed default or a new option must be entered here by
// hand.
std::string UsageText() {
  return "usage: orvane COMMAND [IN..] [options]\n"
         "\n"
         "commands:\n"
         "  info                      effect name and value, pins, announced parameters\n"
         "  render [IN..] -o DIR      process each IN (any libsndfile format; mono feeds\n"
         "                            both channels) or the test signal into\n"
         "                            DIR/left-band1.wav .. DIR/right-band4.wav; several\n"
         "                            inputs go in parallel, each into DIR/NAME/\n"
         "  render IN --multichannel FILE\n"
         "                            one eight-channel WAV file in pin order instead\n"
         "  response -o FILE.png|FILE.csv\n"
         "                            magnitude, phase and group delay of every band and\n"
         "                            of each channel's acoustic sum, measured with an\n"
         "                            impulse through the effect, at log-spaced\n"
         "                            frequencies: a plot of three panes, or CSV\n"
         "  export -o FILE            the running design of every band as second-order\n"
         "                            sections (b0 b1 b2 a1 a2) with rate, gain, polarity\n"
         "                            and delay, in the text format the README gives\n"
         "  editor [IN]               the editor in a window while IN plays (needs a display)\n"
         "  screenshot [IN] -o FILE   the editor after a few seconds of IN, as PNG\n"
         "  live                      a JACK client \"trivo4way\": in_left, in_right to\n"
         "                            left_band1..4, right_band1..4, the editor on X11\n"
         "\n"
         "options:\n"
         "  --plugin PATH             effect library (default: libtrivo4way.so of the build)\n"
         "  --rate HZ                 sample rate of the test signal, and of response\n"
         "                            and export (default 48000)\n"
         "  --block N                 samples per block (default 512)\n"
         "  --pin-format FMT          samples on the pins: f64 f32 s32 s16 s8 (default f64)\n"
         "  --out-format FMT          band files: f64 f32 s32 s24 s16 u8 (default: the\n"
         "                            input's own format; f32 for the test signal)\n"
         "  --channels A,B            the two channels of IN (from 1) that feed left and\n"
         "                            right; needed for files of more than 2 channels\n"
         "  --set NAME_OR_INDEX=VALUE set a parameter; repeatable, applied in order\n"
         "                            (names without regard to case; real numbers,\n"
         "                            integers, ON/OFF, three flags for the crossover\n"
         "                            locks: 20=1,0,1; a list entry by its value, text\n"
         "                            or leading number: 13=8, 13=48 dB/oct, 13=48;\n"
         "                            a value the effect clamps is warned of;\n"
         "                            units: [Hz] values take 2.5k or 2.5kHz, [sample]\n"
         "                            values a time 3.5ms, 0.01s, 250us or a distance\n"
         "                            of sound at 343 m/s 1.20m, 35cm, 120mm, rounded\n"
         "                            to whole samples at the running rate; the value\n"
         "                            used is reported)\n"
         "  --set-at SECONDS:NAME_OR_INDEX=VALUE\n"
         "                            render: set a parameter while rendering, between\n"
         "                            blocks at the first block boundary at or after\n"
         "                            SECONDS; repeatable, in time order\n"
         "  --state FILE              load the effect's stored state from FILE\n"
         "  --save-state FILE         save the effect's stored state to FILE\n"
         "  --setup FILE.dat          load a setup file through the editor\n"
         "  --save-setup FILE.dat     save a setup file through the editor\n"
         "  --quiet, -q               render: no summary line per file\n"
         "  --points N                response: frequencies from 10 Hz to 20 kHz (or just\n"
         "                            below half the rate), log-spaced (default 200)\n"
         "  --trace                   every host callback on stderr, one per line\n"
         "  --no-editor               live: no editor; runs until SIGINT or SIGTERM\n"
         "  --connect-in SRC,SRC      live: JACK ports to connect to in_left, in_right\n"
         "  --connect-out P1,..,P8    live: JACK ports for the eight outputs, in order\n"
         "  --help                    this text\n"
         "\n"
         "render prints one line per file: length, rate, time taken, real-time factor.\n"
         "exit status: 0 success, 1 failure, 2 usage error\n";
}

}  // namespace trivo
