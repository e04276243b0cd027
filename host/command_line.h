// The orvane command line: commands, options and the usage text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/sample_file_format.h"
#include "host/sound_file_reader.h"
#include "host/pin_conversion.h"

namespace trivo {

enum class Command { kHelp, kInfo, kRender, kEditor, kScreenshot, kLive, kResponse, kExport };

// One --set NAME_OR_INDEX=VALUE, in the order given.
struct ParameterSetting {
  std::string target;
  std::string value;
};

// One --set-at SECONDS:NAME_OR_INDEX=VALUE: the setting applied while
// rendering, at the first block boundary at or after the time.
struct TimedParameterSetting {
  double seconds = 0.0;
  ParameterSetting setting;
  std::string text;  // as given, for messages
};

struct CommandLineOptions {
  Command command = Command::kHelp;
  std::string input;                // IN of editor and screenshot, the first of render's
  std::vector<std::string> inputs;  // every IN of render; none: the test signal
  std::string output;               // -o: DIR of render, FILE.png of screenshot
  std::string multichannel;         // --multichannel FILE: render's one eight-channel file
  std::string plugin;      // --plugin; empty: the library beside the program
  std::int32_t rate = 48000;
  bool rateGiven = false;
  std::int32_t block = 512;
  bool blockGiven = false;
  PinSampleFormat pinFormat = PinSampleFormat::kFloat64;
  OutputSampleFormat outFormat = OutputSampleFormat::kFloat32;
  bool outFormatGiven = false;  // else each band file takes its input's format
  ChannelPick channels;         // --channels A,B (0-based here)
  bool quiet = false;
  std::int32_t points = 200;  // --points: frequencies of response
  std::vector<ParameterSetting> settings;
  std::vector<TimedParameterSetting> timedSettings;  // --set-at, in time order
  std::string stateIn;     // --state
  std::string stateOut;    // --save-state
  std::string setupIn;     // --setup
  std::string setupOut;    // --save-setup
  bool trace = false;
  // live: JACK ports to connect at start (two sources; eight destinations in
  // output order) and whether to run without the editor.
  std::vector<std::string> connectIn;
  std::vector<std::string> connectOut;
  bool noEditor = false;
};

struct ParsedCommandLine {
  bool ok = false;
  CommandLineOptions options;
  std::string error;  // one line naming the problem when !ok
};

// Parses argv[1..argc). Options take their value as the next word or after
// '=' (--block=256). --help anywhere asks for the usage text.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

// The text that --help prints.
std::string UsageText();

// Limits of the numeric options.
constexpr std::int32_t kMinRate = 1000;
constexpr std::int32_t kMaxRate = 768000;
constexpr std::int32_t kMinBlock = 1;
constexpr std::int32_t kMaxBlock = 1 << 20;
constexpr std::int32_t kMinPoints = 2;
constexpr std::int32_t kMaxPoints = 10000;

}  // namespace trivo
