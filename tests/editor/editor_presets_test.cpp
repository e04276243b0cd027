// The preset buttons, the copy buttons and the title bar's load and save
// buttons, worked with the pointer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dialogs/file_dialog.h"
#include "support/editor_rig.h"
#include "support/reference_widgets.h"

namespace editor_test {
namespace {

constexpr int kPresetX[3] = {284, 311, 337};
constexpr int kPresetBitmap[3] = {137, 138, 139};

class EditorPresetTest : public EditorTest {
 protected:
  void ClickPreset(int p) { Click(kPresetX[p] + 4, 334); }
  // Which preset buttons show their checked frame.
  std::vector<bool> CheckedPresets() {
    std::vector<bool> checked;
    for (int p = 0; p < 3; ++p) {
      const Pixels on = ButtonFrame(kPresetBitmap[p], 2, 1);
      checked.push_back(DifferingPixels(ClientRegion(kPresetX[p], 330, on.width, on.height), on) ==
                        0);
    }
    return checked;
  }
  Pixels GainText(int b, const char* text) {
    const ReadoutLook look = GainReadout(b);
    return Reference([&](platform::HWND p) { return MakeReadout(p, look, text); }, look.left, look.top,
                     17, 12);
  }
  Pixels ShownGainText(int b) {
    const ReadoutLook look = GainReadout(b);
    return ClientRegion(look.left, look.top, 17, 12);
  }
};

TEST_F(EditorPresetTest, SlotsStoreWhenLeftAndRecallWhenEntered) {
  ClickPreset(1);  // A stored with the defaults, B empty: nothing changes
  EXPECT_EQ(CheckedPresets(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(settings().presets[0].stored, 1);
  EXPECT_TRUE(host.Notices().empty());

  const double gain = -9.5;
  crossover().SetParameter(8, &gain);
  ClickPreset(1);  // the selected slot: stays checked, nothing stored
  EXPECT_EQ(CheckedPresets(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(settings().presets[1].stored, 0);

  ClickPreset(0);  // B stored with -9.5 dB, A recalled
  EXPECT_EQ(CheckedPresets(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(settings().presets[1].gainDb[0], -9.5);
  EXPECT_EQ(Band(0, 0).gainDb, 0.0);
  EXPECT_EQ(DifferingPixels(ShownGainText(0), GainText(0, "0.0")), 0);

  ClickPreset(1);  // B recalled
  EXPECT_EQ(Band(0, 0).gainDb, -9.5);
  EXPECT_EQ(DifferingPixels(ShownGainText(0), GainText(0, "-9.5")), 0);
}

TEST_F(EditorPresetTest, CopyShowsAtOnceWhenTheDestinationIsShown) {
  crossover().SetBandGain(0, 1, 7.0, trivo::kAlone);
  Click(96, 336);   // right channel shown
  Click(195, 341);  // copy left to right
  EXPECT_EQ(Band(1, 1).gainDb, 7.0);
  EXPECT_EQ(DifferingPixels(ShownGainText(1), GainText(1, "7.0")), 0);

  crossover().SetBandGain(1, 3, -2.0, trivo::kAlone);
  Click(16, 336);   // left shown
  Click(241, 341);  // copy right to left
  EXPECT_EQ(Band(0, 3).gainDb, -2.0);
  EXPECT_EQ(DifferingPixels(ShownGainText(3), GainText(3, "-2.0")), 0);
  EXPECT_EQ(settings().currentChannel, 1);
}

class EditorSetupButtonsTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("editor_setups_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    EditorTest::TearDown();
  }
  std::filesystem::path dir;
};

TEST_F(EditorSetupButtonsTest, SaveThenLoadRestoresTheSetupInTheModalBracket) {
  crossover().SetBandGain(0, 2, 5.5, trivo::kAlone);
  editor().uiState().delayInMs[3] = 1;
  const std::string path = (dir / "mix.dat").string();
  platform::ScriptFileDialogAnswer(path.c_str());
  Click(477, 4);  // save
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 528768u);
  EXPECT_STREQ(platform::LastFileDialogTitle(), "Save File");

  crossover().SetBandGain(0, 2, 0.0, trivo::kAlone);
  editor().uiState().delayInMs[3] = 0;
  platform::ScriptFileDialogAnswer(path.c_str());
  Click(449, 4);  // load
  EXPECT_STREQ(platform::LastFileDialogTitle(), "Load File");

  EXPECT_EQ(Band(0, 2).gainDb, 5.5);
  EXPECT_EQ(editor().uiState().delayInMs[3], 1);
  EXPECT_STREQ(editor().controls().bands[2].gainReadout->text(), "5.5");
  std::vector<std::string> modal;
  for (const std::string& e : host.events)
    if (e.compare(0, 4, "128:") == 0) modal.push_back(e);
  EXPECT_EQ(modal, (std::vector<std::string>{"128:0,0", "128:1,0", "128:0,0", "128:1,0"}));
}

}  // namespace
}  // namespace editor_test
