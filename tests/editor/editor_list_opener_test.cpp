// The drop-down lists' openers in the real editor: however a list was closed
// (Escape, Enter, a keyboard or pointer choice, a click elsewhere), the first
// click on its opener opens it again, and a reopened list lights no row,
// because Enter would pick none.
#include <gtest/gtest.h>

#include <string>

#include "support/editor_rig.h"

namespace editor_test {
namespace {

constexpr int kListTop = 272;
constexpr int kRowHeight = 14;
constexpr std::uint32_t kHighlightRgb = 0x96B4FF;  // red 150, green 180, blue 255

enum class Closing { kEscape, kEnterOnNothing, kKeyboardChoice, kPointerChoice, kClickElsewhere };
enum class Opener { kPrototypeArrow, kSlopeLine };

struct OpenerCase {
  const char* name;
  Opener opener;
  Closing closing;
};

class EditorListOpenerTest : public EditorTest, public ::testing::WithParamInterface<OpenerCase> {
 protected:
  const trivo::KVListBox& List(Opener o) {
    const trivo::BandControls& bc = editor().controls().bands[0];
    return o == Opener::kPrototypeArrow ? *bc.prototypeList : *bc.slopeList;
  }
  platform::POINT OpenerPoint(Opener o) {
    return o == Opener::kPrototypeArrow ? platform::POINT{22, 267} : platform::POINT{64, 264};
  }
  int ListX(Opener o) { return o == Opener::kPrototypeArrow ? 18 : 62; }
  bool Visible(Opener o) { return platform::IsWindowVisible(List(o).window()) != 0; }
  // Rows painted in the highlight colour, as the list shows on screen.
  int LitRows(Opener o) {
    int lit = 0;
    for (int row = 0; row < List(o).row_count(); ++row) {
      const Pixels p = ClientRegion(ListX(o) + 30, kListTop + row * kRowHeight + 2, 1, 1);
      lit += p.At(0, 0) == kHighlightRgb ? 1 : 0;
    }
    return lit;
  }
  int Setting(Opener o) {
    return o == Opener::kPrototypeArrow ? Band(0, 0).prototype : Band(0, 0).slopeOrder;
  }
};

TEST_P(EditorListOpenerTest, FirstClickOnTheOpenerOpensAClosedList) {
  const OpenerCase& c = GetParam();
  const platform::POINT opener = OpenerPoint(c.opener);
  Click(opener.x, opener.y);
  ASSERT_TRUE(Visible(c.opener));

  switch (c.closing) {
    case Closing::kEscape:
      Key(platform::VK_ESCAPE);
      break;
    case Closing::kEnterOnNothing:
      Key(platform::VK_RETURN);
      break;
    case Closing::kKeyboardChoice:
      Key(platform::VK_DOWN);
      Key(platform::VK_DOWN);
      Key(platform::VK_RETURN);
      break;
    case Closing::kPointerChoice:
      Click(ListX(c.opener) + 20, kListTop + kRowHeight + kRowHeight / 2);  // row 1
      break;
    case Closing::kClickElsewhere:
      Click(300, 120);  // the graph
      break;
  }
  ASSERT_FALSE(Visible(c.opener));
  const int chosen = Setting(c.opener);

  Click(opener.x, opener.y);
  EXPECT_TRUE(Visible(c.opener)) << "the first click opens it";
  EXPECT_EQ(LitRows(c.opener), 0) << "nothing lit after reopening";
  EXPECT_EQ(List(c.opener).highlighted_row(), -1);
  Key(platform::VK_RETURN);
  EXPECT_EQ(Setting(c.opener), chosen) << "Enter with nothing lit picks nothing";
  EXPECT_FALSE(Visible(c.opener));

  // The second click of an open list still closes it.
  Click(opener.x, opener.y);
  ASSERT_TRUE(Visible(c.opener));
  Click(opener.x, opener.y);
  EXPECT_FALSE(Visible(c.opener));
}

INSTANTIATE_TEST_SUITE_P(
    Closings, EditorListOpenerTest,
    ::testing::Values(
        OpenerCase{"ArrowAfterEscape", Opener::kPrototypeArrow, Closing::kEscape},
        OpenerCase{"ArrowAfterEnterOnNothing", Opener::kPrototypeArrow, Closing::kEnterOnNothing},
        OpenerCase{"ArrowAfterKeyboardChoice", Opener::kPrototypeArrow, Closing::kKeyboardChoice},
        OpenerCase{"ArrowAfterPointerChoice", Opener::kPrototypeArrow, Closing::kPointerChoice},
        OpenerCase{"ArrowAfterClickElsewhere", Opener::kPrototypeArrow, Closing::kClickElsewhere},
        OpenerCase{"SlopeAfterEscape", Opener::kSlopeLine, Closing::kEscape},
        OpenerCase{"SlopeAfterKeyboardChoice", Opener::kSlopeLine, Closing::kKeyboardChoice},
        OpenerCase{"SlopeAfterPointerChoice", Opener::kSlopeLine, Closing::kPointerChoice},
        OpenerCase{"SlopeAfterClickElsewhere", Opener::kSlopeLine, Closing::kClickElsewhere}),
    [](const ::testing::TestParamInfo<OpenerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editor_test
