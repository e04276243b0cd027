// The drop-down lists, the hints shown in the display, and the window's
// close, show and caption events.
#include <gtest/gtest.h>

#include "platform/windows/user_api.h"
#include "support/editor_rig.h"

namespace editor_test {
namespace {

constexpr int kListTop = 272;
constexpr int kRowHeight = 14;

class EditorListTest : public EditorTest {
 protected:
  const trivo::BandControls& Controls(int b) { return editor().controls().bands[b]; }
  bool Visible(const trivo::KVListBox* list) { return platform::IsWindowVisible(list->window()) != 0; }
  // Client y of a row's middle, so a click lands well inside it: row 1 gives 272 + 14 + 7 = 293.
  int RowY(int row) { return kListTop + row * kRowHeight + kRowHeight / 2; }
};

TEST_F(EditorListTest, SlopeListOfABesselBandSetsItsOrder) {
  // The band otherwise starts as Linkwitz-Riley of order 4, so reading order 3 afterwards proves
  // that the click chose the row. Each order adds 6 dB per octave, hence "18" in the read-out.
  crossover().SetPrototype(0, 0, trivo::kBessel, trivo::kLinked);
  Click(64, 264);  // slope read-out of band 1
  ASSERT_TRUE(Visible(Controls(0).slopeList.get()));

  Click(62 + 20, RowY(1));  // "18 dB/oct"

  EXPECT_EQ(Band(0, 0).slopeOrder, 3);
  EXPECT_FALSE(Visible(Controls(0).slopeList.get()));
  EXPECT_STREQ(Controls(0).slopeLine->text(), "18");
}

TEST_F(EditorListTest, PrototypeListChoosesAndItsArrowGoesOutWhenItCloses) {
  Click(144 + 2, 267);  // band 2's arrow
  ASSERT_TRUE(Visible(Controls(1).prototypeList.get()));
  // currentBand counts from 1 while the band arrays count from 0, so 2 here is the band at index
  // 1. Opening its list has already selected it.
  EXPECT_EQ(settings().currentBand, 2);

  Click(142 + 30, RowY(2));  // "Bessel"

  EXPECT_EQ(Band(0, 1).prototype, trivo::kBessel);
  EXPECT_FALSE(Visible(Controls(1).prototypeList.get()));
  EXPECT_STREQ(Controls(1).prototypeName->text(), "BESSEL");
  // The choice also resizes the slope list, which holds three rows for a Bessel band.
  EXPECT_EQ(Controls(1).slopeList->row_count(), 3);
  // The comparison below expects the arrow's unchecked picture, so the pointer must not be resting
  // on it.
  MoveTo(300, 120);  // away from the arrow
  const Pixels unchecked = ButtonFrame(131, 2, 0);
  EXPECT_EQ(DifferingPixels(ClientRegion(143, 264, unchecked.width, unchecked.height), unchecked),
            0);
}

TEST_F(EditorListTest, ClickingTheOpenerAgainClosesTheListWithoutAChange) {
  struct Opener {
    int x, y;
    const trivo::KVListBox* list;
  };
  for (const Opener& o : {Opener{22, 267, Controls(0).prototypeList.get()},
                          Opener{64, 264, Controls(0).slopeList.get()}}) {
    Click(o.x, o.y);
    ASSERT_TRUE(Visible(o.list)) << o.x;
    Click(o.x, o.y);
    EXPECT_FALSE(Visible(o.list)) << o.x;
    // Closing by the opener must not leave it needing an extra click. Escape then closes the list,
    // so the next opener starts with none showing.
    Click(o.x, o.y);
    EXPECT_TRUE(Visible(o.list)) << "a third click opens it again " << o.x;
    Key(platform::VK_ESCAPE);
    EXPECT_FALSE(Visible(o.list)) << o.x;
  }
  EXPECT_EQ(Band(0, 0).prototype, trivo::kLinkwitzRiley);
  EXPECT_EQ(Band(0, 0).slopeOrder, 4);
}

TEST_F(EditorListTest, LockedBandOpensNoList) {
  crossover().SetBandLock(0, 0, 1, trivo::kLinked);
  Click(22, 267);
  Click(64, 264);
  EXPECT_FALSE(Visible(Controls(0).prototypeList.get()));
  EXPECT_FALSE(Visible(Controls(0).slopeList.get()));
}

TEST_F(EditorTest, HintsShowWhileThePointerIsOverAUnitLabelOrASlopeLine) {
  trivo::KVText& hint = editor().display()->readOut();
  // Taken before any hint appears; the same strip must differ while a hint shows and match again
  // once the pointer has left.
  const Pixels plain = ClientRegion(11 + 4, 22 + 146, 250, 14);

  MoveTo(104, 266);
  EXPECT_STREQ(hint.Text(), "Click to change delay UM");
  EXPECT_NE(ClientRegion(11 + 4, 22 + 146, 250, 14), plain) << "the hint is on the screen";
  MoveTo(300, 120);
  EXPECT_STREQ(hint.Text(), "");
  EXPECT_EQ(ClientRegion(11 + 4, 22 + 146, 250, 14), plain);

  MoveTo(190, 265);
  EXPECT_STREQ(hint.Text(), "Click to change filter slope");
  MoveTo(300, 120);
  EXPECT_STREQ(hint.Text(), "");
}

TEST_F(EditorTest, ClosingHidesTheEditorAndShowingBringsItBack) {
  const Pixels shown = Client();
  platform::SendMessageA(EditorWindow(), platform::WM_CLOSE, 0, 0);
  Pump();
  // Default handling of WM_CLOSE would destroy the window. Here it has to survive, merely hidden,
  // with the analyser paused until it is shown again.
  ASSERT_TRUE(platform::IsWindow(EditorWindow()));
  EXPECT_FALSE(platform::IsWindowVisible(EditorWindow()));
  EXPECT_EQ(editor().display()->analyser().analysisPaused(), 1);

  platform::ShowWindow(EditorWindow(), platform::SW_SHOW);
  EXPECT_EQ(editor().display()->analyser().analysisPaused(), 0);
  EXPECT_EQ(DifferingPixels(Client(), shown), 0);
}

}  // namespace
}  // namespace editor_test
