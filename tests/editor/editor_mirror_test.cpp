// The setters' changes show in the editor's controls: a host parameter set
// on the current channel and band moves the control and rewrites its text,
// as a lone widget would show the value.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/editor_rig.h"
#include "support/reference_widgets.h"
#include "widgets/image_slider.h"

namespace editor_test {
namespace {

TEST_F(EditorTest, BandGainParameterMovesTheSliderAndItsText) {
  const Pixels before = ClientRegion(59, 184, 21, 56);
  const double gain = 6.0;
  crossover().SetParameter(8, &gain);

  const Pixels slider = Reference(
      [](platform::HWND parent) {
        auto s = std::make_shared<trivo::ImageSlider>(0, parent, 59, 0, 0, 21, 56, 129, 9, 8, 12,
                                                      49, -18.0f, 18.0f);
        s->SetValue(6.0f);
        return std::static_pointer_cast<void>(s);
      },
      59, 184, 21, 56);
  const Pixels shown = ClientRegion(59, 184, 21, 56);
  EXPECT_NE(shown, before);
  EXPECT_EQ(DifferingPixels(shown, slider), 0);
  const ReadoutLook look = GainReadout(0);
  const Pixels text = Reference([&](platform::HWND p) { return MakeReadout(p, look, "6.0"); },
                                look.left, look.top, 17, 12);
  EXPECT_EQ(DifferingPixels(ClientRegion(look.left, look.top, 17, 12), text), 0);
}

struct MirrorCase {
  const char* name;
  int parameter;
  double realValue;
  int intValue;
  ReadoutLook look;
  const char* text;
};

void PrintTo(const MirrorCase& c, std::ostream* os) { *os << c.name; }

std::vector<MirrorCase> MirrorCases() {
  return {
      {"MasterGain", 5, -3.5, 0, MasterReadout(), "-3.5"},
      {"LowFrequency", 9, 12.7, 0, LowFreqReadout(0), "13"},
      {"HighFrequency", 10, 1234.0, 0, HighFreqReadout(0), "1.2k"},
      {"SlopeOrder", 13, 0, 8, SlopeLine(0), "48"},
      {"Prototype", 11, 0, 1, PrototypeName(0), "BUTTW"},
  };
}

class EditorMirrorTest : public EditorTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(EditorMirrorTest, ParameterRewritesTheReadout) {
  const MirrorCase& c = GetParam();
  if (c.parameter == 5 || c.parameter == 8 || c.parameter == 9 || c.parameter == 10)
    crossover().SetParameter(c.parameter, &c.realValue);
  else
    crossover().SetParameter(c.parameter, &c.intValue);

  const ReadoutLook& look = c.look;
  const int w = look.right - look.left, h = look.bottom - look.top;
  const Pixels expected = Reference([&](platform::HWND p) { return MakeReadout(p, look, c.text); },
                                    look.left, look.top, w, h);
  EXPECT_EQ(DifferingPixels(ClientRegion(look.left, look.top, w, h), expected), 0);
}

INSTANTIATE_TEST_SUITE_P(Parameters, EditorMirrorTest, ::testing::ValuesIn(MirrorCases()),
                         [](const ::testing::TestParamInfo<MirrorCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(EditorTest, FrequencyParameterTurnsItsKnob) {
  const double hz = 250.0;
  crossover().SetParameter(9, &hz);
  EXPECT_DOUBLE_EQ(editor().knobs()->ValueOf(0), 250.0);
  const double master = 4.0;
  crossover().SetParameter(5, &master);
  EXPECT_DOUBLE_EQ(editor().knobs()->ValueOf(8), 4.0);
}

struct SlopeListCase {
  int prototype;
  int rows;
  int height;
};

class SlopeListSizeTest : public EditorTest, public ::testing::WithParamInterface<SlopeListCase> {};

TEST_P(SlopeListSizeTest, FollowsThePrototype) {
  for (int b = 0; b < 4; ++b) {
    crossover().SetPrototype(
        0, b, trivo::kButterworth == GetParam().prototype ? trivo::kBessel : trivo::kButterworth,
        trivo::kAlone);
    crossover().SetPrototype(0, b, GetParam().prototype, trivo::kAlone);
    const trivo::KVListBox& list = *editor().controls().bands[b].slopeList;
    platform::RECT r{};
    platform::GetClientRect(list.window(), &r);
    EXPECT_EQ(list.row_count(), GetParam().rows) << b;
    EXPECT_EQ(r.bottom, GetParam().height) << b;
    EXPECT_EQ(r.right, 60) << b;
  }
}

INSTANTIATE_TEST_SUITE_P(Prototypes, SlopeListSizeTest,
                         ::testing::Values(SlopeListCase{trivo::kButterworth, 6, 84},
                                           SlopeListCase{trivo::kBessel, 3, 42},
                                           SlopeListCase{trivo::kLinkwitzRiley, 4, 56}),
                         [](const ::testing::TestParamInfo<SlopeListCase>& info) {
                           return "Prototype" + std::to_string(info.param.prototype);
                         });

}  // namespace
}  // namespace editor_test
