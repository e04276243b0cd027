// The command line: what good command lines parse into, and the one-line
// reason of each bad one.
#include <gtest/gtest.h>

#include <functional>

#include "host/command_line.h"

namespace trivo {
namespace {

// Runs lists of command-line words through ParseCommandLine and checks the result. Parse puts a
// program name in front, because the parser gets a count and an array laid out as main's are, then
// passes pointers to the strings. Both tests walk a table of cases through it: the first expects
// success and hands the options to the case's own checks, the second expects failure and looks for
// a piece of text in the error. To cover another command line, add a row to one of the tables.
ParsedCommandLine Parse(std::vector<std::string> words) {
  words.insert(words.begin(), "orvane");
  std::vector<const char*> argv;
  // The pointers lead into the strings of `words`, so the list must not grow or change from here
  // on. It is this function's own copy and lives until the parser has returned.
  for (const std::string& w : words) argv.push_back(w.c_str());
  // No null pointer follows the last word, so the count alone marks the end of the array. For an
  // empty list it is 1, the program name.
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, GoodCommandLines) {
  struct Case {
    std::vector<std::string> words;
    // Called only once the parse has succeeded, so a check may read the options without looking at
    // `ok`.
    std::function<void(const CommandLineOptions&)> check;
  };
  // The first row gives a command alone and so pins down the defaults. The last one shows that
  // --help wins over an unknown option standing before it and over the -o that render otherwise
  // needs.
  const Case cases[] = {
      {{"info"},
       [](const CommandLineOptions& o) {
         EXPECT_EQ(o.command, Command::kInfo);
         EXPECT_EQ(o.block, 512);
         EXPECT_EQ(o.rate, 48000);
         // Tells a rate that was asked for from the default, which the number 48000 alone could
         // not.
         EXPECT_FALSE(o.rateGiven);
         EXPECT_EQ(o.pinFormat, PinSampleFormat::kFloat64);
         EXPECT_FALSE(o.outFormatGiven);  // each band file takes its input's format
         EXPECT_FALSE(o.channels.given);
         EXPECT_FALSE(o.quiet);
         EXPECT_TRUE(o.plugin.empty());
       }},
      {{"render", "-o", "out"},
       [](const CommandLineOptions& o) {
         EXPECT_EQ(o.command, Command::kRender);
         EXPECT_EQ(o.output, "out");
         // An input file is optional for render; only the place to write to is required.
         EXPECT_TRUE(o.input.empty());
       }},
      {{"render", "in.flac", "--block=256", "-o", "d", "--rate", "44100", "--pin-format", "s16",
        "--out-format=s24", "--plugin", "/x/lib.so", "--trace"},
       [](const CommandLineOptions& o) {
         EXPECT_EQ(o.input, "in.flac");
         // This row mixes the two spellings, --block=256 in one word and --rate 44100 in two, and
         // both must give the same kind of result.
         EXPECT_EQ(o.block, 256);
         EXPECT_EQ(o.rate, 44100);
         EXPECT_TRUE(o.rateGiven);
         EXPECT_EQ(o.pinFormat, PinSampleFormat::kInt16);
         EXPECT_EQ(o.outFormat, OutputSampleFormat::kInt24);
         EXPECT_TRUE(o.outFormatGiven);
         EXPECT_EQ(o.plugin, "/x/lib.so");
         EXPECT_TRUE(o.trace);
       }},
      {{"info", "--set", "4=2", "--set=Link Channel=ON", "--set", "20=1,0,1", "--set",
        "Filter Slope=24 dB/oct"},
       [](const CommandLineOptions& o) {
         // The checks below index the list, so a wrong size has to stop here. The ASSERT leaves
         // only this lambda; the loop then goes on to the next row.
         ASSERT_EQ(o.settings.size(), 4u);
         EXPECT_EQ(o.settings[0].target, "4");
         EXPECT_EQ(o.settings[0].value, "2");
         // From --set=Link Channel=ON the first equals sign ends the option's name and the second
         // parts target from value. Spaces belong to the target.
         EXPECT_EQ(o.settings[1].target, "Link Channel");
         EXPECT_EQ(o.settings[1].value, "ON");
         // A value with commas stays one string at this stage; it is not split into numbers.
         EXPECT_EQ(o.settings[2].value, "1,0,1");
         EXPECT_EQ(o.settings[3].value, "24 dB/oct");
       }},
      {{"info", "--state", "a.st", "--save-state", "b.st", "--setup", "c.dat", "--save-setup",
        "d.dat"},
       [](const CommandLineOptions& o) {
         EXPECT_EQ(o.stateIn, "a.st");
         EXPECT_EQ(o.stateOut, "b.st");
         EXPECT_EQ(o.setupIn, "c.dat");
         EXPECT_EQ(o.setupOut, "d.dat");
       }},
      {{"screenshot", "in.wav", "-o", "shot.png"},
       [](const CommandLineOptions& o) {
         EXPECT_EQ(o.command, Command::kScreenshot);
         EXPECT_EQ(o.output, "shot.png");
       }},
      {{"editor"}, [](const CommandLineOptions& o) { EXPECT_EQ(o.command, Command::kEditor); }},
      {{"render", "-o", "d", "--set-at", "0:Bypass=ON", "--set-at=1.5:9=250",
        "--set-at", "1.5:Filter Slope=48 dB/oct"},
       [](const CommandLineOptions& o) {
         ASSERT_EQ(o.timedSettings.size(), 3u);
         EXPECT_EQ(o.timedSettings[0].seconds, 0.0);
         EXPECT_EQ(o.timedSettings[0].setting.target, "Bypass");
         // In 1.5:9=250 the colon ends the time and the equals sign ends the target. Comparing
         // exactly is fine, since 0 and 1.5 have exact binary forms. Two settings may share a
         // time, as the last two do here; only going back in time is refused.
         EXPECT_EQ(o.timedSettings[1].seconds, 1.5);
         EXPECT_EQ(o.timedSettings[1].setting.target, "9");
         EXPECT_EQ(o.timedSettings[1].setting.value, "250");
         EXPECT_EQ(o.timedSettings[2].setting.value, "48 dB/oct");
         // The argument is also kept whole, as it was typed.
         EXPECT_EQ(o.timedSettings[2].text, "1.5:Filter Slope=48 dB/oct");
       }},
      {{"render", "a.wav", "b.flac", "-o", "d", "--channels", "3,1", "-q", "--out-format", "u8"},
       [](const CommandLineOptions& o) {
         EXPECT_EQ(o.inputs, (std::vector<std::string>{"a.wav", "b.flac"}));
         // With several inputs, `input` is the first of `inputs`.
         EXPECT_EQ(o.input, "a.wav");
         EXPECT_TRUE(o.channels.given);
         // Channels are counted from 1 on the command line and from 0 in the options, so 3,1
         // becomes 2 and 0.
         EXPECT_EQ(o.channels.left, 2);
         EXPECT_EQ(o.channels.right, 0);
         EXPECT_TRUE(o.quiet);
         EXPECT_EQ(o.outFormat, OutputSampleFormat::kUInt8);
       }},
      {{"render", "a.wav", "--multichannel", "all.wav", "--out-format=s32"},
       [](const CommandLineOptions& o) {
         EXPECT_EQ(o.multichannel, "all.wav");
         // --multichannel stands in for -o: render with neither is an error in the table of bad
         // command lines.
         EXPECT_TRUE(o.output.empty());
         EXPECT_EQ(o.outFormat, OutputSampleFormat::kInt32);
       }},
      {{"response", "-o", "r.PNG", "--points", "50", "--rate", "96000"},
       [](const CommandLineOptions& o) {
         EXPECT_EQ(o.command, Command::kResponse);
         EXPECT_EQ(o.points, 50);
         // The ending is accepted in capitals too, and the name keeps its spelling.
         EXPECT_EQ(o.output, "r.PNG");
       }},
      {{"export", "-o", "design.txt"},
       [](const CommandLineOptions& o) { EXPECT_EQ(o.command, Command::kExport); }},
      {{"render", "--bogus", "--help"},
       [](const CommandLineOptions& o) { EXPECT_EQ(o.command, Command::kHelp); }},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = Parse(c.words);
    // A row that fails to parse ends the whole test, as its options would mean nothing. Reading
    // words[0] relies on each row here having at least one word.
    ASSERT_TRUE(parsed.ok) << c.words[0] << ": " << parsed.error;
    c.check(parsed.options);
  }
}

TEST(CommandLine, BadCommandLinesNameTheProblem) {
  struct Case {
    std::vector<std::string> words;
    // Only a part of the message has to match, so a row can stop before the wording it does not
    // care about.
    const char* error;
  };
  // The word after an option is taken as its value even when it starts with a dash: --rate -44100
  // is reported as a bad rate, not as an unknown option.
  const Case cases[] = {
      {{}, "no command given"},
      {{"play"}, "unknown command play"},
      {{"--block", "4", "info"}, "an option before the command: --block"},
      {{"render"}, "render needs -o DIR"},
      {{"screenshot"}, "screenshot needs -o FILE.png"},
      {{"info", "in.wav"}, "info takes no input file"},
      {{"screenshot", "a.wav", "b.wav", "-o", "d.png"}, "more than one input file: a.wav and b.wav"},
      {{"render", "a.wav", "b.wav", "--multichannel", "m.wav"}, "--multichannel FILE takes one input file"},
      {{"editor", "--multichannel", "m.wav"}, "--multichannel applies to render only"},
      {{"render", "-o", "d", "--channels", "2"}, "--channels 2: expected two channel numbers"},
      {{"render", "-o", "d", "--channels", "0,1"}, "--channels 0,1: expected two channel numbers"},
      {{"render", "-o", "d", "--quiet=yes"}, "--quiet takes no value"},
      {{"render", "-o"}, "-o needs a value"},
      {{"info", "--block", "0"}, "--block 0: not a block size"},
      {{"info", "--block", "12x"}, "--block 12x: not a block size"},
      {{"info", "--rate", "-44100"}, "--rate -44100: not a sample rate"},
      {{"info", "--pin-format", "s24"}, "--pin-format s24: not one of"},
      {{"info", "--out-format", "s8"}, "--out-format s8: not one of f64, f32, s32, s24, s16, u8"},
      {{"info", "--set", "4"}, "--set 4: expected NAME_OR_INDEX=VALUE"},
      {{"info", "--set", "=2"}, "--set =2: expected NAME_OR_INDEX=VALUE"},
      {{"info", "--state"}, "--state needs a value"},
      {{"response"}, "response needs -o FILE.png or -o FILE.csv"},
      {{"response", "-o", "r.txt"}, "response -o r.txt: writes .png or .csv; name one"},
      {{"response", "in.wav", "-o", "r.csv"}, "response takes no input file (in.wav)"},
      {{"response", "-o", "r.csv", "--points", "1"}, "--points 1: not a number of frequencies"},
      {{"export"}, "export needs -o FILE"},
      {{"export", "in.wav", "-o", "e.txt"}, "export takes no input file (in.wav)"},
      {{"render", "-o", "d", "--set-at", "9=2"}, "--set-at 9=2: expected SECONDS:NAME_OR_INDEX=VALUE"},
      {{"render", "-o", "d", "--set-at", "-1:9=2"}, "--set-at -1:9=2: expected SECONDS"},
      {{"render", "-o", "d", "--set-at", "1s:9=2"}, "--set-at 1s:9=2: expected SECONDS"},
      {{"render", "-o", "d", "--set-at", "1:9"}, "--set-at 1:9: expected SECONDS"},
      {{"render", "-o", "d", "--set-at", "2:9=2", "--set-at", "1:9=3"},
       "--set-at 1:9=3: earlier than the --set-at before it"},
      {{"info", "--set-at", "1:9=2"}, "--set-at applies to render only"},
      {{"info", "--trace=yes"}, "--trace takes no value"},
      {{"info", "--frobnicate"}, "unknown option --frobnicate"},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = Parse(c.words);
    // The expected text names the row, because the first row has no words to print.
    EXPECT_FALSE(parsed.ok) << c.error;
    EXPECT_NE(parsed.error.find(c.error), std::string::npos)
        << "expected \"" << c.error << "\", got \"" << parsed.error << "\"";
    // The reason has to fit on one line, so a line break anywhere in it fails the row.
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
  }
}

}  // namespace
}  // namespace trivo
