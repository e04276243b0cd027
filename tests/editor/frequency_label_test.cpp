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
                             // Below 1 kHz: whole hertz, a fraction cut off, never rounded up.
                             LabelCase{5, "5"}, LabelCase{15, "15"}, LabelCase{15.99, "15"},
                             LabelCase{600, "600"}, LabelCase{999.999, "999"},
                             // 1 kHz up to 10 kHz: one decimal of kilohertz.
                             LabelCase{1000, "1.0k"}, LabelCase{1500, "1.5k"},
                             LabelCase{5000, "5.0k"}, LabelCase{9940, "9.9k"},
                             // 10 kHz and above: whole kilohertz, truncated.
                             LabelCase{10000, "10k"}, LabelCase{15000, "15k"},
                             LabelCase{15600, "15k"}, LabelCase{19999, "19k"},
                             LabelCase{20000, "20k"}, LabelCase{22000, "22k"}),
                         [](const ::testing::TestParamInfo<LabelCase>& info) {
                           std::string name = info.param.text;
                           for (char& ch : name)
                             if (ch == '.') ch = '_';
                           return "Hz" + std::to_string(info.index) + "_" + name;
                         });

}  // namespace
