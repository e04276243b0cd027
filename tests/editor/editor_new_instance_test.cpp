// What a new instance's editor shows, checked against the skin's own button
// frames and against lone widgets rendered with the expected text.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/editor_rig.h"
#include "support/reference_widgets.h"

namespace editor_test {
namespace {

struct ButtonCase {
  const char* name;
  int bitmap;
  int x, y;
  bool checked;
};

const std::vector<ButtonCase>& NewInstanceButtons() {
  static const std::vector<ButtonCase> cases = {
      {"ChannelLeft", 132, 13, 333, true},
      {"ChannelRight", 133, 93, 333, false},
      {"PresetA", 137, 284, 330, true},
      {"PresetB", 138, 311, 330, false},
      {"PresetC", 139, 337, 330, false},
      {"Bypass", 109, 472, 338, false},
      {"Link", 114, 52, 331, false},
      {"MuteLeft", 120, 123, 332, false},
      {"MuteRight", 119, 147, 332, false},
      {"Phase1", 113, 17, 291, false},
      {"Phase2", 113, 141, 291, false},
      {"Phase3", 113, 266, 291, false},
      {"Phase4", 113, 389, 291, false},
      {"Active1", 115, 111, 274, true},
      {"Active2", 116, 234, 274, true},
      {"Active3", 117, 360, 274, true},
      {"Active4", 118, 483, 273, true},
      {"BandLock1", 122, 111, 291, false},
      {"BandLock2", 123, 234, 291, false},
      {"BandLock3", 124, 360, 291, false},
      {"BandLock4", 125, 482, 290, false},
      {"CrossoverLock12", 110, 123, 187, false},
      {"CrossoverLock23", 111, 248, 187, false},
      {"CrossoverLock34", 112, 374, 187, false},
      {"PrototypeArrow1", 131, 19, 264, false},
      {"PrototypeArrow4", 131, 391, 264, false},
  };
  return cases;
}

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class NewInstanceButtonTest : public EditorTest,
                              public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(NewInstanceButtonTest, ShowsItsFrameAtItsPlace) {
  const ButtonCase& c = GetParam();
  const Pixels frame = ButtonFrame(c.bitmap, 2, c.checked ? 1 : 0);
  const Pixels other = ButtonFrame(c.bitmap, 2, c.checked ? 0 : 1);
  ASSERT_NE(frame, other) << "the skin tells the two states apart";
  const Pixels shown = ClientRegion(c.x, c.y, frame.width, frame.height);
  EXPECT_EQ(DifferingPixels(shown, frame), 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, NewInstanceButtonTest, ::testing::ValuesIn(NewInstanceButtons()),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                           return std::string(info.param.name);
                         });

struct TextCase {
  std::string name;
  ReadoutLook look;
  const char* text;
};

std::vector<TextCase> NewInstanceTexts() {
  std::vector<TextCase> cases = {{"Master", MasterReadout(), "0.0"}};
  const char* lows[4] = {"15", "600", "5.0k", "15k"};
  const char* highs[4] = {"400", "3.0k", "9.0k", "20k"};
  for (int b = 0; b < 4; ++b) {
    const std::string n = std::to_string(b + 1);
    cases.push_back({"Gain" + n, GainReadout(b), "0.0"});
    cases.push_back({"Low" + n, LowFreqReadout(b), lows[b]});
    cases.push_back({"High" + n, HighFreqReadout(b), highs[b]});
    cases.push_back({"Slope" + n, SlopeLine(b), "24"});
    cases.push_back({"Prototype" + n, PrototypeName(b), "L-RILEY"});
    cases.push_back({"DelayUnit" + n, DelayUnitLabel(b), "sam."});
  }
  return cases;
}

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name << " \"" << c.text << "\""; }

class NewInstanceTextTest : public EditorTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(NewInstanceTextTest, ShowsItsTextAsALoneReadoutWould) {
  const ReadoutLook& look = GetParam().look;
  const std::string text = GetParam().text;
  const int w = look.right - look.left, h = look.bottom - look.top;
  const Pixels expected =
      Reference([&](platform::HWND parent) { return MakeReadout(parent, look, text); }, look.left,
                look.top, w, h);
  const Pixels blank = Reference([&](platform::HWND parent) { return MakeReadout(parent, look, ""); },
                                 look.left, look.top, w, h);
  ASSERT_NE(expected, blank) << "the text leaves ink";
  EXPECT_EQ(DifferingPixels(ClientRegion(look.left, look.top, w, h), expected), 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, NewInstanceTextTest, ::testing::ValuesIn(NewInstanceTexts()),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                           return info.param.name;
                         });

TEST_F(EditorTest, NewInstanceDelayFieldsShowZero) {
  for (int b = 0; b < 4; ++b) {
    const int x = kDelayFieldX[b];
    const Pixels expected = Reference(
        [&](platform::HWND parent) { return MakeDelayField(parent, x, 262, x + 18, 272, "0"); }, x,
        262, 18, 10);
    EXPECT_EQ(DifferingPixels(ClientRegion(x, 262, 18, 10), expected), 0) << "band " << b + 1;
  }
}

TEST_F(EditorTest, NewInstanceListsAreHiddenAndSized) {
  const trivo::EditorControls& c = editor().controls();
  for (int b = 0; b < 4; ++b) {
    for (const trivo::KVListBox* list :
         {c.bands[b].prototypeList.get(), c.bands[b].slopeList.get()}) {
      ASSERT_NE(list, nullptr);
      EXPECT_FALSE(platform::IsWindowVisible(list->window()));
    }
    platform::RECT r{};
    platform::GetClientRect(c.bands[b].slopeList->window(), &r);
    EXPECT_EQ(r.bottom, 56) << "four Linkwitz-Riley slopes";
    EXPECT_EQ(c.bands[b].prototypeList->row_count(), 3);
  }
}

}  // namespace
}  // namespace editor_test
