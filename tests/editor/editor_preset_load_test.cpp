// The preset buttons after a setup file was loaded through the editor's load
// button: exactly one is lit, the file's selected preset, and the next click
// on another one stores into the selected slot and lights only itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dialogs/file_dialog.h"
#include "support/editor_rig.h"

namespace editor_test {
namespace {

constexpr int kPresetX[3] = {284, 311, 337};
constexpr int kPresetBitmap[3] = {137, 138, 139};

struct LoadCase {
  const char* name;
  int savedWith;    // the preset selected when the file was saved
  int selectedNow;  // the one selected when it is loaded
  int clickedAfter;
};

class EditorPresetLoadTest : public EditorTest, public ::testing::WithParamInterface<LoadCase> {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("editor_preset_load_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    EditorTest::TearDown();
  }
  void ClickPreset(int p) { Click(kPresetX[p] + 4, 334); }
  // Which preset buttons show their checked frame on screen.
  std::vector<bool> Lit() {
    std::vector<bool> lit;
    for (int p = 0; p < 3; ++p) {
      const Pixels on = ButtonFrame(kPresetBitmap[p], 2, 1);
      lit.push_back(DifferingPixels(ClientRegion(kPresetX[p], 330, on.width, on.height), on) == 0);
    }
    return lit;
  }
  static std::vector<bool> Only(int p) {
    std::vector<bool> lit(3, false);
    lit[p] = true;
    return lit;
  }
  std::string Path() const { return (dir_ / "presets.dat").string(); }

 private:
  std::filesystem::path dir_;
};

TEST_P(EditorPresetLoadTest, OnePresetButtonIsLitTheSelectedOne) {
  const LoadCase& c = GetParam();
  if (c.savedWith != 0) ClickPreset(c.savedWith);
  platform::ScriptFileDialogAnswer(Path().c_str());
  Click(477, 4);  // save
  ASSERT_TRUE(std::filesystem::exists(Path()));

  Build(kRate);  // a fresh editor
  if (c.selectedNow != 0) ClickPreset(c.selectedNow);
  ASSERT_EQ(Lit(), Only(c.selectedNow));
  platform::ScriptFileDialogAnswer(Path().c_str());
  Click(449, 4);  // load

  EXPECT_EQ(editor().uiState().selectedPreset, c.savedWith);
  EXPECT_EQ(Lit(), Only(c.savedWith));

  // The slot being left is the file's: it stores the current channel.
  const double gain = 4.5;
  crossover().SetBandGain(0, 1, gain, trivo::kAlone);
  ClickPreset(c.clickedAfter);
  EXPECT_EQ(Lit(), Only(c.clickedAfter));
  EXPECT_EQ(editor().uiState().selectedPreset, c.clickedAfter);
  if (c.clickedAfter != c.savedWith) {
    EXPECT_EQ(settings().presets[c.savedWith].gainDb[1], gain);
    if (c.selectedNow != c.savedWith && c.selectedNow != c.clickedAfter) {
      EXPECT_NE(settings().presets[c.selectedNow].gainDb[1], gain) << "nothing stored elsewhere";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Loads, EditorPresetLoadTest,
    ::testing::Values(LoadCase{"SavedWithCLoadedOverA", 2, 0, 0},
                      LoadCase{"SavedWithCLoadedOverAThenC", 2, 0, 2},
                      LoadCase{"SavedWithBLoadedOverC", 1, 2, 0},
                      LoadCase{"SavedWithALoadedOverB", 0, 1, 2},
                      LoadCase{"SavedWithBLoadedOverB", 1, 1, 2}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editor_test
