// The options of orvane live: what they parse into, and the one-line reason
// of each bad combination.
#include <gtest/gtest.h>

#include "host/command_line.h"

namespace trivo {
namespace {

// Takes words by value because argv holds pointers into its strings. The program name is inserted
// before the pointers are taken, since an insert can move the strings, and words must stay
// unchanged until the parse returns.
ParsedCommandLine ParseLive(std::vector<std::string> words) {
  words.insert(words.begin(), "orvane");
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// Compared as a whole vector, so a port that is missing, added or out of order fails the test.
const std::vector<std::string> kEight = {"s:p1", "s:p2", "s:p3", "s:p4",
                                         "s:p5", "s:p6", "s:p7", "s:p8"};

// Uses both spellings of an option with a value: the value as the next word (--connect-in) and
// after an equals sign (--connect-out=).
TEST(LiveCommandLine, PortListsAndTheHeadlessSwitch) {
  const ParsedCommandLine parsed =
      ParseLive({"live", "--no-editor", "--connect-in", "system:capture_1,system:capture_2",
                 "--connect-out=s:p1,s:p2,s:p3,s:p4,s:p5,s:p6,s:p7,s:p8", "--set", "8=-3",
                 "--save-state", "a.st", "--pin-format", "f32"});
  ASSERT_TRUE(parsed.ok) << parsed.error;
  const CommandLineOptions& o = parsed.options;
  EXPECT_EQ(o.command, Command::kLive);
  EXPECT_TRUE(o.noEditor);
  EXPECT_EQ(o.connectIn, (std::vector<std::string>{"system:capture_1", "system:capture_2"}));
  EXPECT_EQ(o.connectOut, kEight);
  EXPECT_EQ(o.stateOut, "a.st");
  EXPECT_EQ(o.pinFormat, PinSampleFormat::kFloat32);

  // Neither port list is required: the counts of 2 and 8 apply only once the option is given, and
  // without it the list stays empty.
  const ParsedCommandLine plain = ParseLive({"live"});
  ASSERT_TRUE(plain.ok) << plain.error;
  EXPECT_FALSE(plain.options.noEditor);
  EXPECT_TRUE(plain.options.connectIn.empty());
  EXPECT_TRUE(plain.options.connectOut.empty());
}

TEST(LiveCommandLine, BadCombinationsNameTheProblem) {
  struct Case {
    std::vector<std::string> words;
    const char* error;
  };
  // Each error is a fragment looked for anywhere in the message, so a row can pin the whole reason
  // or only its telling part. A trailing comma does not make up the count: "a:1," is still refused
  // as not being 2 names. The last two rows give options of live to other commands.
  const Case cases[] = {
      {{"live", "--connect-in", "a:1"}, "--connect-in a:1: expected 2 JACK port names"},
      {{"live", "--connect-in", "a:1,a:2,a:3"}, "expected 2 JACK port names"},
      {{"live", "--connect-in", "a:1,"}, "--connect-in a:1,: expected 2"},
      {{"live", "--connect-out", "a:1,a:2"}, "--connect-out a:1,a:2: expected 8 JACK port names"},
      {{"live", "--connect-out"}, "--connect-out needs a value"},
      {{"live", "--no-editor=1"}, "--no-editor takes no value"},
      {{"live", "in.wav"}, "live takes no input file (in.wav)"},
      {{"live", "-o", "d"}, "live takes no -o"},
      {{"live", "--rate", "44100"}, "live runs at the JACK server's rate and buffer size"},
      {{"live", "--block", "128"}, "live runs at the JACK server's rate and buffer size"},
      {{"render", "-o", "d", "--no-editor"}, "are options of live"},
      {{"editor", "--connect-in", "a:1,a:2"}, "are options of live"},
  };
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = ParseLive(c.words);
    EXPECT_FALSE(parsed.ok) << c.error;
    EXPECT_NE(parsed.error.find(c.error), std::string::npos)
        << "expected \"" << c.error << "\", got \"" << parsed.error << "\"";
  }
}

}  // namespace
}  // namespace trivo
