// Saving one instance and loading the file into another restores every
// setting the file carries, whichever way the channel link stands on either
// side.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/distinct_settings.h"
#include "support/setup_rig.h"

namespace setups_test {
namespace {

struct LinkCase {
  int savedLink;    // link of the saved instance
  int loadingLink;  // link of the loading instance before the load
};

void PrintTo(const LinkCase& c, std::ostream* os) {
  *os << "saved link " << c.savedLink << ", loading link " << c.loadingLink;
}

class SetupRoundTripTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(SetupRoundTripTest, RestoresEverySettingOfBothChannelsAndTheEditorChoices) {
  ScratchDirectory dir;
  SetupRig source;
  ApplyDistinctSettings(source, GetParam().savedLink);
  source.dialogs.Answer(dir.File("trip.dat"));
  ASSERT_TRUE(source.Save().done());

  SetupRig target;
  target.crossover().SetLinkChannels(GetParam().loadingLink);
  target.dialogs.Answer(dir.File("trip.dat"));
  const trivo::SetupResult result = target.Load();
  ASSERT_TRUE(result.done()) << trivo::DescribeSetupResult(result);

  // Each channel has its own values, also when both instances were linked.
  ExpectSameAppliedSettings(source.settings(), target.settings());
  EXPECT_EQ(GetParam().savedLink, target.settings().linkChannels);
  EXPECT_EQ(2, target.editorUi.selectedPreset);
  for (int b = 0; b < 4; ++b)
    EXPECT_EQ(source.editorUi.delayInMs[b], target.editorUi.delayInMs[b]) << "band " << b;
  const trivo::DisplayToggles& t = target.display.toggles;
  EXPECT_EQ((std::vector<int>{1, 0, 1, 0, 1}),
            (std::vector<int>{t.fft, t.fill, t.bandCurves, t.totalCurve, t.show}));
  // The stored current channel 1 (0-based) leaves the editor on the right channel.
  EXPECT_EQ(1, target.watcher.shownChannel);
}

INSTANTIATE_TEST_SUITE_P(Links, SetupRoundTripTest,
                         ::testing::Values(LinkCase{0, 0}, LinkCase{1, 0}, LinkCase{0, 1},
                                           LinkCase{1, 1}),
                         [](const ::testing::TestParamInfo<LinkCase>& info) {
                           return "Saved" + std::to_string(info.param.savedLink) + "Loading" +
                                  std::to_string(info.param.loadingLink);
                         });

// The order in which loading applies the file, seen in what leaves the
// instance: current channel, bypass, toggles, floor, link off, the channels,
// link on, and the response refresh after the last design.
TEST(SetupLoadOrderTest, AppliesFieldsInFileOrderWithLinkOffAroundTheChannels) {
  ScratchDirectory dir;
  SetupRig source;
  ApplyDistinctSettings(source, 1);
  source.dialogs.Answer(dir.File("order.dat"));
  ASSERT_TRUE(source.Save().done());

  SetupRig target;
  target.crossover().SetLinkChannels(1);
  target.log.clear();
  target.dialogs.Answer(dir.File("order.dat"));
  ASSERT_TRUE(target.Load().done());

  const EventLog& log = target.log;
  auto at = [&](const std::string& event, std::size_t from = 0) {
    const auto it = std::find(log.begin() + static_cast<std::ptrdiff_t>(from), log.end(), event);
    EXPECT_NE(log.end(), it) << event << " after " << from;
    return static_cast<std::size_t>(it - log.begin());
  };
  const std::size_t dialog = at("dialog");
  const std::size_t channel = at("29:4", dialog);
  const std::size_t bypass = at("29:1", channel);
  const std::size_t toggles = at("toggles", bypass);
  const std::size_t floor = at("29:18", toggles);
  const std::size_t linkOff = at("29:3", floor);
  // The right channel is the current one now: its master gain is announced
  // between the two link notices, and nothing is announced after link is on.
  const std::size_t rightMaster = at("29:5", linkOff);
  const std::size_t linkOn = at("29:3", rightMaster);
  EXPECT_EQ(1, target.settings().linkChannels);
  for (std::size_t i = linkOn + 1; i < log.size(); ++i)
    EXPECT_NE(0u, log[i].compare(0, 3, "29:")) << log[i] << " after link on";
  const std::size_t lastRefresh = log.size() - 3;  // then 128:1,0 and enable
  EXPECT_EQ("refresh", log[lastRefresh]);
  EXPECT_LT(linkOn, lastRefresh);
  EXPECT_EQ("128:1,0", log[log.size() - 2]);
  EXPECT_EQ("enable", log.back());
}

}  // namespace
}  // namespace setups_test
