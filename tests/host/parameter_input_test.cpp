// Parameter input from the command line: names without regard to case and by
// the corrected spelling of a slip, list values by an entry's value, text or
// leading number checked against the list in force, and the warning when the
// effect's setter clamps a value outside the announced range.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/parameter_value.h"
#include "support/host_test_support.h"

namespace trivo {
namespace {

// Announces the kinds of parameter the crossover has, with its own names and
// lists: a range, a switch, the prototype list and a slope list.
class AnnouncedTable {
 public:
  // Builds the table in the state most tests start from, with the Butterworth slopes in force. The
  // descriptors point at records that are members of this object, and list entries point at member
  // values, so a copy of the object would still point into the original.
  AnnouncedTable() {
    // The upper limit comes before the lower one: 22000 then 5 is reported as 5 .. 22000. The
    // delay range below is written in the same order, with doubles although its parameter is an
    // integer.
    range_ = {1, 32, 1, {}, 0, 22000.0, 5.0};
    Announce("Low freq [Hz]", kv::kParamReal, 8, 9, &range_);
    switch_.four = 4;
    switch_.recordSize = 572;
    std::strcpy(switch_.onText, "ON");
    std::strcpy(switch_.offText, "OFF");
    Announce("Mute ", kv::kParamSwitch, 4, 2, &switch_);
    delayRange_ = {1, 32, 1, {}, 0, 65536.0, 0.0};
    Announce("Band Delay [sample]", kv::kParamInteger, 4, 15, &delayRange_);
    List(prototypes_, prototypeEntries_, prototypeValues_,
         {"Bessel", "Butterworth", "Linkwitz-Riley"}, {2, 1, 0});
    Announce("Filter Protorype", kv::kParamInteger, 4, 11, &prototypes_);
    ButterworthSlopes();
  }
  // Announces index 13 a second time, which puts this list in force in place of the earlier one.
  // It reuses the same arrays, so only one slope list exists at a time.
  void LinkwitzRileySlopes() {
    List(slopes_, slopeEntries_, slopeValues_, {"12 dB/oct", "24 dB/oct", "36 dB/oct", "48 dB/oct"},
         {2, 4, 6, 8});
    Announce("Filter Slope", kv::kParamInteger, 4, 13, &slopes_);
  }
  // The values are the slope divided by 6 dB, with no entry for 5 or 7. That makes "6" both the
  // value of 36 dB/oct and the leading number of 6 dB/oct, while the shorter list above has no
  // such clash.
  void ButterworthSlopes() {
    List(slopes_, slopeEntries_, slopeValues_,
         {"6 dB/oct", "12 dB/oct", "18 dB/oct", "24 dB/oct", "36 dB/oct", "48 dB/oct"},
         {1, 2, 3, 4, 6, 8});
    Announce("Filter Slope", kv::kParamInteger, 4, 13, &slopes_);
  }
  const ParameterTable& table() const { return table_; }

 private:
  void Announce(const char* name, std::int32_t kind, std::int32_t size, std::int32_t index,
                void* record) {
    // The descriptor lives only for this call, while the record it points at is a member and
    // outlives it. The name is copied without a length check, so it must fit the descriptor's
    // array. ASSERT_TRUE needs a function returning void and leaves only this helper: after a
    // failure the constructor goes on, with the test marked as failed.
    kv::ParamDescriptor d = {};
    std::strcpy(d.name, name);
    d.one = 1;
    d.kind = kind;
    d.valueSize = size;
    d.index = index;
    d.record = record;
    ASSERT_TRUE(table_.Announce(1, &d));
  }
  // Entry i has texts[i] and points at values[i].
  template <int N>
  void List(kv::ParamList& list, kv::ParamListEntry (&entries)[N], std::int32_t (&values)[N],
            std::initializer_list<const char*> texts, std::initializer_list<std::int32_t> numbers) {
    // Walks both lists in step but stops at the end of texts, so numbers needs at least as many
    // items and texts at most N.
    int i = 0;
    auto number = numbers.begin();
    for (const char* text : texts) {
      entries[i] = {};
      std::strcpy(entries[i].text, text);
      values[i] = *number++;
      entries[i].value = &values[i];
      ++i;
    }
    // The count is the number of entries written, not the size N of the array. After the four
    // Linkwitz-Riley slopes replace the six Butterworth ones, entries 4 and 5 still hold the old
    // texts but lie outside the list.
    list = {2, 16, i, entries};
  }

  ParameterTable table_;
  kv::ParamRange range_ = {};
  kv::ParamRange delayRange_ = {};
  kv::ParamSwitch switch_ = {};
  kv::ParamList prototypes_ = {};
  kv::ParamListEntry prototypeEntries_[3] = {};
  std::int32_t prototypeValues_[3] = {};
  kv::ParamList slopes_ = {};
  // Sized for the longer of the two slope lists.
  kv::ParamListEntry slopeEntries_[6] = {};
  std::int32_t slopeValues_[6] = {};
};

// Case and trailing spaces do not matter, but the name must be whole: "Low freq" and "Prototype"
// are refused although announced names contain them. Digits alone are an index. 17 resolves
// although this table never announces it, and 16 does not.
TEST(ParameterInput, NamesMatchWithoutCaseAndByTheCorrectedSpelling) {
  AnnouncedTable announced;
  const struct {
    const char* typed;
    std::int32_t index;  // -1: not found
  } cases[] = {
      {"Low freq [Hz]", 9},
      {"low FREQ [hz]", 9},
      {"Mute ", 2},
      {"mute", 2},
      {"MUTE  ", 2},
      {"Filter Protorype", 11},
      {"Filter Prototype", 11},
      {"filter prototype", 11},
      {"Filter Slope", 13},
      {"9", 9},
      {"17", 17},
      {"Prototype", -1},
      {"Filter Prototypes", -1},
      {"Low freq", -1},
      {"16", -1},
  };
  for (const auto& c : cases) {
    std::int32_t index = -1;
    std::string error;
    const bool found = ResolveParameter(announced.table(), c.typed, &index, &error);
    EXPECT_EQ(found, c.index >= 0) << c.typed << ": " << error;
    if (c.index >= 0) {
      EXPECT_EQ(index, c.index) << c.typed;
    }
  }
}

TEST(ParameterInput, ListValuesByValueTextOrLeadingNumberOfTheListInForce) {
  AnnouncedTable announced;
  // With this list "6" means only 36 dB/oct, so it is accepted here, and "3" and "1" are refused
  // because they belong to the list it replaced.
  announced.LinkwitzRileySlopes();
  const struct {
    std::int32_t index;
    const char* typed;
    // No entry has a negative value, so -1 is free to mark a refusal. "48" is no entry's value and
    // is taken as the leading number of 48 dB/oct, giving 8. "36 dB" is refused, being neither a
    // bare number nor the full text.
    std::int32_t value;  // -1: refused
  } cases[] = {
      {13, "8", 8},           {13, "48 dB/oct", 8}, {13, "48", 8},     {13, "48 db/OCT", 8},
      {13, " 48 dB/oct ", 8}, {13, "2", 2},         {13, "12", 2},     {13, "6", 6},
      {13, "36", 6},          {13, "5", -1},        {13, "36 dB", -1}, {13, "18 dB/oct", -1},
      {13, "3", -1},          {13, "1", -1},        {13, "", -1},      {11, "Bessel", 2},
      {11, "butterworth", 1}, {11, "0", 0},         {11, "3", -1},     {11, "Chebyshev", -1},
  };
  for (const auto& c : cases) {
    ParameterValue value;
    std::string error;
    const bool encoded =
        EncodeParameterValue(announced.table(), c.index, c.typed, 64, &value, &error);
    EXPECT_EQ(encoded, c.value >= 0) << c.index << "=" << c.typed << ": " << error;
    if (c.value >= 0) {
      EXPECT_EQ(value.ints[0], c.value) << c.index << "=" << c.typed;
    }
  }
}

TEST(ParameterInput, RefusalNamesTheEntriesAndAmbiguityIsNotGuessed) {
  AnnouncedTable announced;
  ParameterValue value;
  std::string error;
  // The constructor left the Butterworth list in force, so the message must name all six entries,
  // each with its value.
  ASSERT_FALSE(EncodeParameterValue(announced.table(), 13, "5", 64, &value, &error));
  EXPECT_EQ(error,
            "parameter 13 (Filter Slope): \"5\" is none of \"6 dB/oct\" (1), \"12 dB/oct\" (2), "
            "\"18 dB/oct\" (3), \"24 dB/oct\" (4), \"36 dB/oct\" (6), \"48 dB/oct\" (8)");
  // Under Butterworth "6" is the value of 36 dB/oct and the number of 6 dB/oct.
  ASSERT_FALSE(EncodeParameterValue(announced.table(), 13, "6", 64, &value, &error));
  EXPECT_NE(error.find("\"6\" is ambiguous"), std::string::npos) << error;
  // The full text settles what the bare "6" could not. "36" needs no such help: no value is that
  // large, so it can only be the leading number of 36 dB/oct.
  EXPECT_TRUE(EncodeParameterValue(announced.table(), 13, "6 dB/oct", 64, &value, &error));
  EXPECT_EQ(value.ints[0], 1);
  EXPECT_TRUE(EncodeParameterValue(announced.table(), 13, "36", 64, &value, &error));
  EXPECT_EQ(value.ints[0], 6);
}

// The third argument is the value asked for and the fourth the one the effect holds afterwards. A
// request outside the range is reported with its limits, a request inside it that came back
// different is reported without them, and an unchanged value gives an empty string.
TEST(ParameterInput, ClampWarningNamesTheValueTheEffectUses) {
  AnnouncedTable announced;
  // Fills only the field that a parameter of this kind is read from; Int does the same for the
  // integer kinds.
  const auto Real = [](double v) {
    ParameterValue value;
    value.real = v;
    return value;
  };
  const auto Int = [](std::int32_t v) {
    ParameterValue value;
    value.ints[0] = v;
    return value;
  };
  EXPECT_EQ(ClampWarning(announced.table(), 9, Real(30000), Real(22000)),
            "30000 is outside 5 .. 22000; the effect uses 22000");
  EXPECT_EQ(ClampWarning(announced.table(), 9, Real(1.5), Real(5)),
            "1.5 is outside 5 .. 22000; the effect uses 5");
  EXPECT_EQ(ClampWarning(announced.table(), 9, Real(1000), Real(1000)), "");
  EXPECT_EQ(ClampWarning(announced.table(), 9, Real(1000), Real(399)),
            "the effect uses 399 instead of 1000");
  EXPECT_EQ(ClampWarning(announced.table(), 15, Int(70000), Int(65536)),
            "70000 is outside 0 .. 65536; the effect uses 65536");
  // No range: nothing to warn of.
  EXPECT_EQ(ClampWarning(announced.table(), 2, Int(1), Int(1)), "");
  EXPECT_EQ(ClampWarning(announced.table(), 13, Int(8), Int(8)), "");
}

// The real effect: a refusal is a usage error naming the entries in force; a
// clamped value is set and warned of with the value the effect holds.
TEST(ParameterInput, RealEffectRefusesAndWarns) {
  if (!testing::FileExists(testing::kRealEffectPath)) GTEST_SKIP() << "libtrivo4way.so not built";
  const std::string effect = testing::kRealEffectPath;
  // The refusal lists the four slopes from 12 dB/oct up, which shows the list the effect has in
  // force before any --set changes the prototype.
  const testing::ProgramRun refused =
      testing::RunOrvane({"info", "--plugin", effect, "--set", "13=5"});
  EXPECT_EQ(refused.exitStatus, 2) << refused.err;
  EXPECT_NE(refused.err.find("\"5\" is none of \"12 dB/oct\" (2), \"24 dB/oct\" (4), "
                             "\"36 dB/oct\" (6), \"48 dB/oct\" (8)"),
            std::string::npos)
      << refused.err;
  const testing::ProgramRun order36 =
      testing::RunOrvane({"info", "--plugin", effect, "--set", "13=36"});
  EXPECT_EQ(order36.exitStatus, 0) << order36.err;
  EXPECT_NE(order36.out.find("\"Filter Slope\""), std::string::npos);
  // The last list entry and the value are matched as one string, so the 6 is known to be the
  // current value and not part of an entry.
  EXPECT_NE(order36.out.find("\"48 dB/oct\"=8  value 6"), std::string::npos) << order36.out;

  // The list in force follows the prototype set before it.
  const testing::ProgramRun bessel = testing::RunOrvane(
      {"info", "--plugin", effect, "--set", "filter prototype=bessel", "--set", "13=48"});
  EXPECT_EQ(bessel.exitStatus, 2) << bessel.err;
  EXPECT_NE(bessel.err.find("\"48\" is none of \"12 dB/oct\" (2), \"18 dB/oct\" (3), "
                            "\"24 dB/oct\" (4)"),
            std::string::npos)
      << bessel.err;

  // One request lies above its range and the other below, in one run. Unlike a refused list value,
  // a clamped number is no error: the exit status stays 0 and the report shows the limit that was
  // stored.
  const testing::ProgramRun clamped =
      testing::RunOrvane({"info", "--plugin", effect, "--set", "High freq [Hz]=30000", "--set",
                          "Band Delay [sample]=-3"});
  EXPECT_EQ(clamped.exitStatus, 0) << clamped.err;
  EXPECT_NE(clamped.err.find("orvane: warning: --set High freq [Hz]=30000: 30000 is outside "
                             "5 .. 22000; the effect uses 22000"),
            std::string::npos)
      << clamped.err;
  EXPECT_NE(clamped.err.find("orvane: warning: --set Band Delay [sample]=-3: -3 is outside "
                             "0 .. 65536; the effect uses 0"),
            std::string::npos)
      << clamped.err;
  EXPECT_NE(clamped.out.find("\"High freq [Hz]\"           real         8  range 5 .. 22000  "
                             "value 22000"),
            std::string::npos)
      << clamped.out;
}

TEST(ParameterInput, FrequenciesInKilohertzAndDelaysAsTimesOrDistances) {
  AnnouncedTable announced;
  // Expected samples worked by hand: 1.20 m / 343 m/s = 3.49854 ms, which is
  // 167.93 samples at 48 kHz and 154.29 at 44.1 kHz; 35 cm is 48.98 at 48 kHz.
  const struct {
    std::int32_t index;
    const char* typed;
    // The sample rate that times and distances are converted at, with 0 for none. Plain sample
    // counts and frequencies do not depend on it.
    std::int32_t rate;
    double value;      // -1: refused
    const char* note;  // what the value used is reported as
  } cases[] = {
      {9, "2.5k", 48000, 2500.0, ""},
      {9, "2.5kHz", 48000, 2500.0, ""},
      {9, "2.5 KHZ", 48000, 2500.0, ""},
      {9, "2500Hz", 48000, 2500.0, ""},
      {9, "0.3k", 48000, 300.0, ""},
      {9, "2.5", 48000, 2.5, ""},
      {9, "2.5kk", 48000, -1, ""},
      {9, "k", 48000, -1, ""},
      {9, "2.5ms", 48000, -1, ""},
      {15, "3.5ms", 48000, 168, "168 samples = 3.5 ms at 48000 Hz"},
      {15, "3.5 ms", 44100, 154, "154 samples = 3.49206 ms at 44100 Hz"},
      {15, "1.20m", 48000, 168, "168 samples = 3.5 ms at 48000 Hz = 1.2005 m at 343 m/s"},
      {15, "1.20m", 44100, 154, "154 samples = 3.49206 ms at 44100 Hz = 1.19778 m at 343 m/s"},
      {15, "35cm", 48000, 49, "49 samples = 1.02083 ms at 48000 Hz = 0.350146 m at 343 m/s"},
      {15, "120mm", 96000, 34, "34 samples = 0.354167 ms at 96000 Hz = 0.121479 m at 343 m/s"},
      {15, "0.01s", 48000, 480, "480 samples = 10 ms at 48000 Hz"},
      {15, "250us", 48000, 12, "12 samples = 0.25 ms at 48000 Hz"},
      {15, "96", 48000, 96, ""},
      {15, "1.2M", 48000, -1, ""},
      {15, "3.5", 48000, -1, ""},
      {15, "3.5ms", 0, -1, ""},  // no running rate to convert at
      {15, "2.5k", 48000, -1, ""},
  };
  // Delays round to the nearest whole sample: 120 mm at 96 kHz is 33.59 samples and gives 34. The
  // note is worked back from the rounded count, so 1.20 m is reported as 1.2005 m, and it mentions
  // a distance only when one was typed. "2.5" encodes for index 9 although the range starts at 5,
  // so encoding does not enforce the range. "KHZ" passes but "1.2M" does not.
  for (const auto& c : cases) {
    ParameterValue value;
    // Declared afresh for each case, so an empty note afterwards means that this call wrote none.
    std::string error, note;
    const bool encoded = EncodeParameterValue(announced.table(), c.index, c.typed, 64, &value,
                                              &error, c.rate, &note);
    EXPECT_EQ(encoded, c.value >= 0) << c.index << "=" << c.typed << ": " << error;
    // A refusal must give a reason. The value is not looked at after one, since nothing says what
    // it then holds.
    if (!encoded) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    // Index 9 is the real parameter and 15 the integer one, and each is read from its own field.
    // Both compare exactly.
    if (c.index == 9) {
      EXPECT_EQ(value.real, c.value) << c.typed;
    } else {
      EXPECT_EQ(value.ints[0], c.value) << c.typed << " at " << c.rate;
    }
    EXPECT_EQ(note, c.note) << c.typed;
  }
}

TEST(ParameterInput, UnitsReachTheEffectAndTheValueUsedIsReported) {
  if (!testing::FileExists(testing::kRealEffectPath)) {
    GTEST_SKIP() << "libtrivo4way.so is not built yet: " << testing::kRealEffectPath;
  }
  // No rate is given, and the report shows the conversion made at 48000 Hz, where 1.20 m is 167.93
  // samples and becomes 168.
  const testing::ProgramRun run = testing::RunOrvane(
      {"info", "--plugin", testing::kRealEffectPath, "--set", "Band Delay [sample]=1.20m",
       "--set", "High freq [Hz]=2.5k"});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  // Has no "warning:" in it, because a converted value is reported and not complained about. The
  // newline at the end of the match shows that nothing follows the distance.
  EXPECT_NE(run.err.find("orvane: --set Band Delay [sample]=1.20m: 168 samples = 3.5 ms at "
                         "48000 Hz = 1.2005 m at 343 m/s\n"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.out.find("\"Band Delay [sample]\"      integer      4  range 0 .. 65536  value 168"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\"High freq [Hz]\"           real         8  range 5 .. 22000  value 2500"),
            std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace trivo
