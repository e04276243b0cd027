#include "editor/frequency_label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LabelCase {
  double hz;
  const char* text;
};

class FrequencyLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(FrequencyLabelTest, ShowsTheRangeOfTheFrequency) {
  EXPECT_EQ(std::string(trivo::FormatFrequencyLabel(GetParam().hz).text), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Ranges, FrequencyLabelTest,
                         ::testing::Values(
                             // Below 1 kHz: whole hertz, rounded to the nearest.
                             LabelCase{5, "5"}, LabelCase{15, "15"}, LabelCase{15.44, "15"},
                             LabelCase{15.46, "16"},  // read out as "15.5 Hz"
                             LabelCase{15.99, "16"}, LabelCase{600, "600"},
                             LabelCase{933.97, "934"}, LabelCase{999.4, "999"},
                             // What rounds to 1000 Hz or more reads in kilohertz.
                             LabelCase{999.999, "1.0k"},
                             // 1 kHz up to 10 kHz: one decimal of kilohertz, rounded.
                             LabelCase{1000, "1.0k"}, LabelCase{1500, "1.5k"},
                             LabelCase{1549.9, "1.5k"}, LabelCase{1550, "1.6k"},
                             // Rounded once to the read-out's 1549.96 -> "1550.0 Hz".
                             LabelCase{1549.96, "1.6k"},
                             LabelCase{5000, "5.0k"}, LabelCase{9940, "9.9k"},
                             // 10 kHz and above: whole kilohertz, rounded.
                             LabelCase{9960, "10k"}, LabelCase{10000, "10k"},
                             LabelCase{15000, "15k"}, LabelCase{15400, "15k"},
                             LabelCase{15600, "16k"}, LabelCase{19999, "20k"},
                             LabelCase{20000, "20k"}, LabelCase{22000, "22k"}),
                         [](const ::testing::TestParamInfo<LabelCase>& info) {
                           std::string name = info.param.text;
                           for (char& ch : name)
                             if (ch == '.') ch = '_';
                           return "Hz" + std::to_string(info.index) + "_" + name;
                         });

}  // namespace
