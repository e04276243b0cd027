// The real editor worked as a user works it, on an Xvfb of the test's own
// with real X input (xdotool, through XTest): a knob drag, a list opened,
// closed and used, and a setup file saved and loaded through the title bar's
// buttons and the file dialog. Each is checked by what the screen shows
// (against the skin's bitmaps and the knob geometry) and by what the effect
// then holds (its stored state, written by orvane at exit).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/bmp24.h"
#include "support/editor_on_x.h"
#include "support/host_test_support.h"

namespace trivo::testing {
namespace {

using trivo_test::ScreenRegion;

constexpr double kPi = 3.14159265358979323846;
constexpr int kEditorWidth = 513;
constexpr int kEditorHeight = 365;
// Where the band controls start, below the response graph.
constexpr int kControlsTop = 190;

// The stored state: 760 bytes of display toggles, selected preset, presets
// and delay units, then per channel four bands of 52 bytes (low, high and
// gain as doubles; phase, band lock, delay, kind, prototype, slope, active).
constexpr std::size_t kSelectedPreset = 20;
constexpr std::size_t kLeftBands = 760;
constexpr std::size_t kBandBytes = 52;
constexpr std::size_t kStateBytes = 1224;

std::vector<char> ReadState(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Little-endian fields, as the state stores them on both targets.
std::uint64_t LittleEndian(const std::vector<char>& state, std::size_t at, int bytes) {
  std::uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(state[at + i]);
  return value;
}
double DoubleAt(const std::vector<char>& state, std::size_t at) {
  const std::uint64_t bits = LittleEndian(state, at, 8);
  double value = 0.0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
std::int32_t Int32At(const std::vector<char>& state, std::size_t at) {
  return static_cast<std::int32_t>(LittleEndian(state, at, 4));
}
std::size_t LeftBand(int b) { return kLeftBands + kBandBytes * static_cast<std::size_t>(b); }
constexpr std::size_t kLowFreq = 0, kHighFreq = 8, kGainDb = 16, kPrototype = 40, kSlope = 44, kActive = 48;

// Frame `frame` of a skin bitmap of `frames` frames side by side.
ScreenRegion SkinFrame(const std::string& file, int frames, int frame) {
  const std::filesystem::path skin = std::filesystem::path(kEditorBackgroundBmp).parent_path();
  const Bmp24 bitmap((skin / file).string());
  ScreenRegion region;
  region.width = bitmap.width() / frames;
  region.height = bitmap.height();
  for (int y = 0; y < region.height; ++y)
    for (int x = 0; x < region.width; ++x) region.pixels.push_back(bitmap.At(frame * region.width + x, y));
  return region;
}

// The background bitmap's rectangle: what the editor shows where no control is.
ScreenRegion Background(int x, int y, int width, int height) {
  const Bmp24 bitmap(kEditorBackgroundBmp);
  ScreenRegion region;
  region.width = width;
  region.height = height;
  for (int row = y; row < y + height; ++row)
    for (int column = x; column < x + width; ++column) region.pixels.push_back(bitmap.At(column, row));
  return region;
}

class EditorOnX : public EditorOnXTest {
 protected:
  void StartRealEditor(const std::vector<std::string>& more) {
    ASSERT_TRUE(FileExists(kRealEffectPath)) << "libtrivo4way.so is built with the host";
    std::vector<std::string> args = {"--save-state", dir_.File("state")};
    args.insert(args.end(), more.begin(), more.end());
    StartEditor(kRealEffectPath, args);
    const Bmp24 background(kEditorBackgroundBmp);
    ASSERT_TRUE(WaitForEditorPixel(3, 100, background.At(3, 100))) << "the editor is shown";
    // The band controls below the graph, painted in full before a test
    // takes its "before" pictures.
    ASSERT_TRUE(WaitForSettledClient(0, kControlsTop, kEditorWidth, kEditorHeight - kControlsTop))
        << "the editor's controls are painted";
  }
  // Closes the editor with its close box; the state the effect held then.
  std::vector<char> CloseAndReadState() {
    ClickCloseBox(kEditorWidth);
    EXPECT_EQ(WaitForEditorExit(), 0);
    return ReadState(dir_.File("state"));
  }
  ScratchDirectory dir_;
};

// Knob 1, band 1's upper crossover frequency: its 28 x 28 square, its centre,
// the dot's circle; logarithmic from 5 to 22000 Hz over the angles pi/6 to
// 11 pi/6, measured from straight down, clockwise on the screen.
constexpr int kKnobLeft = 87, kKnobTop = 197;
constexpr double kCentreX = kKnobLeft + 14.0, kCentreY = kKnobTop + 14.0, kDotRadius = 10.0;
constexpr double kMinAngle = kPi / 6.0, kMaxAngle = 11.0 * kPi / 6.0;
constexpr int kHighFreqReadoutX = 96, kFreqReadoutY = 242;

double AngleOf(double hz) {
  return kMinAngle + std::log(hz / 5.0) / std::log(22000.0 / 5.0) * (kMaxAngle - kMinAngle);
}
double FrequencyOf(double angle) {
  return 5.0 * std::pow(22000.0 / 5.0, (angle - kMinAngle) / (kMaxAngle - kMinAngle));
}
// The angle of the pointer at (x, y) seen from the knob's centre.
double PointerAngle(double x, double y) {
  const double d = std::hypot(kCentreX - x, kCentreY - y);
  if (x < kCentreX && y > kCentreY) return std::asin((kCentreX - x) / d);
  if (x < kCentreX) return std::acos((y - kCentreY) / d);
  if (y > kCentreY) return 2.0 * kPi + std::asin((kCentreX - x) / d);
  return 2.0 * kPi - std::acos((y - kCentreY) / d);
}
struct Dot {
  double x, y;
};
Dot DotAt(double angle) {
  return {kCentreX - kDotRadius * std::sin(angle), kCentreY + kDotRadius * std::cos(angle)};
}
// The 9 x 9 pixels around a dot's centre (the dot is 7 x 7).
ScreenRegion Around(const Dot& dot, const std::function<ScreenRegion(int, int, int, int)>& read) {
  return read(static_cast<int>(std::lround(dot.x)) - 4, static_cast<int>(std::lround(dot.y)) - 4, 9, 9);
}

TEST_F(EditorOnX, KnobDragMovesTheDotAndSetsTheFrequencyItPointsAt) {
  StartRealEditor({"--set", "10=400"});
  const auto screen = [this](int x, int y, int w, int h) { return ClientRegion(x, y, w, h); };
  const Dot before = DotAt(AngleOf(400.0));
  // The hand's path: from the dot, around the upper left of the knob to
  // where it points at about 120 degrees, a low frequency.
  const int path[][2] = {{static_cast<int>(before.x), static_cast<int>(before.y)},
                         {99, 197}, {94, 199}, {90, 202}, {89, 204}};
  const double angle = PointerAngle(89, 204);
  const Dot after = DotAt(angle);
  ASSERT_TRUE(trivo_test::WaitUntil([&] { return Around(before, screen) != Around(before, Background); }))
      << "the dot is drawn at 400 Hz";
  EXPECT_EQ(Around(after, screen), Around(after, Background));
  const ScreenRegion readout = ClientRegion(kHighFreqReadoutX, kFreqReadoutY, 17, 12);

  std::vector<std::string> hand = {"mousemove", std::to_string(kEditorX + path[0][0]),
                                   std::to_string(kEditorY + kCaption + path[0][1]), "mousedown", "1"};
  for (const auto& p : path) {
    hand.insert(hand.end(), {"mousemove", std::to_string(kEditorX + p[0]), std::to_string(kEditorY + kCaption + p[1])});
  }
  hand.insert(hand.end(), {"mouseup", "1"});
  Xdotool(hand);

  EXPECT_TRUE(trivo_test::WaitUntil([&] {
    return Around(before, screen) == Around(before, Background) && Around(after, screen) != Around(after, Background);
  })) << "the dot moved to where the pointer left it";
  EXPECT_TRUE(WaitForClientChange(kHighFreqReadoutX, kFreqReadoutY, readout)) << "the read-out shows the new value";

  const std::vector<char> state = CloseAndReadState();
  ASSERT_EQ(state.size(), kStateBytes);
  EXPECT_NEAR(DoubleAt(state, LeftBand(0) + kHighFreq), FrequencyOf(angle), 1e-5 * FrequencyOf(angle));
  EXPECT_LT(FrequencyOf(angle), 100.0);
  EXPECT_EQ(DoubleAt(state, LeftBand(0) + kLowFreq), 15.0) << "the other edge stays";
}

// Band 1's prototype list below its arrow, three rows of 14 pixels.
constexpr int kListX = 18, kListY = 272, kListWidth = 80, kListHeight = 3 * 14;
// Two points of the arrow's 6 x 6 frame: clicks in quick succession at one
// point make a double click, which buttons ignore; these are 3 pixels apart.
constexpr int kArrowX[2] = {20, 23}, kArrowY[2] = {265, 268};
constexpr int kNameX = 25, kNameY = 260;

TEST_F(EditorOnX, PrototypeListOpensClosesAndOpensAgainOnTheFirstClick) {
  StartRealEditor({});
  const ScreenRegion closed = ClientRegion(kListX, kListY, kListWidth, kListHeight);
  const ScreenRegion name = ClientRegion(kNameX, kNameY, 33, 12);

  ClickClient(kArrowX[0], kArrowY[0]);
  ASSERT_TRUE(WaitForClientChange(kListX, kListY, closed)) << "the list opens";
  Xdotool({"key", "Escape"});
  ASSERT_TRUE(WaitForClientRegion(kListX, kListY, closed)) << "Escape closes it";
  ClickClient(kArrowX[1], kArrowY[1]);
  ASSERT_TRUE(WaitForClientChange(kListX, kListY, closed)) << "the first click opens it again";
  ClickClient(kListX + 30, kListY + 2 * 14 + 7);  // "Bessel"
  EXPECT_TRUE(WaitForClientRegion(kListX, kListY, closed)) << "a row chosen closes the list";
  EXPECT_TRUE(WaitForClientChange(kNameX, kNameY, name)) << "the band's name line shows the new prototype";

  const std::vector<char> state = CloseAndReadState();
  ASSERT_EQ(state.size(), kStateBytes);
  EXPECT_EQ(Int32At(state, LeftBand(0) + kPrototype), 2) << "Bessel";
  EXPECT_EQ(Int32At(state, LeftBand(0) + kSlope), 4) << "24 dB/oct, which Bessel has too";
}

// The preset buttons A, B, C (two frames: off, lit) and band 1's ON button.
constexpr int kPresetX[3] = {284, 311, 337};
constexpr int kPresetY = 330;
const char* const kPresetBitmap[3] = {"preset_a.bmp", "preset_b.bmp", "preset_c.bmp"};
constexpr int kActiveX = 111, kActiveY = 274;
// The file dialog's outer size, its caption included.
constexpr int kDialogWidth = 440, kDialogHeight = 130;

TEST_F(EditorOnX, SetupLoadLightsTheFilesPresetAndBringsBackItsSettings) {
  StartRealEditor({"--set", "8=-6"});
  const std::string setup = dir_.File("setup.dat");
  const auto onlyLit = [this](int lit) {
    return trivo_test::WaitUntil([&] {
      for (int p = 0; p < 3; ++p) {
        if (ClientRegion(kPresetX[p], kPresetY, 24, 26) != SkinFrame(kPresetBitmap[p], 2, p == lit ? 1 : 0))
          return false;
      }
      return true;
    });
  };
  const auto bandOn = [this](bool on) {
    return WaitForClientRegion(kActiveX, kActiveY, SkinFrame("active_1.bmp", 2, on ? 1 : 0));
  };
  // The file dialog, a window of its own over the editor: its path field
  // under the pointer takes the typing, Enter answers and closes it.
  const auto answerDialog = [this](const std::string& path) {
    ASSERT_TRUE(trivo_test::WaitUntil([&] { return x_->ViewableWindows(kDialogWidth, kDialogHeight) == 1; }))
        << "the file dialog opens";
    Xdotool({"mousemove", std::to_string(kEditorX + 120), std::to_string(kEditorY + 105), "type", path});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(trivo_test::WaitUntil([&] { return x_->ViewableWindows(kDialogWidth, kDialogHeight) == 0; }))
        << "the file dialog closes";
  };
  ASSERT_TRUE(onlyLit(0));
  ASSERT_TRUE(bandOn(true));

  ClickClient(kPresetX[2] + 12, kPresetY + 13);
  ASSERT_TRUE(onlyLit(2));
  ClickClient(477, 4);  // save
  answerDialog(setup);
  ASSERT_TRUE(trivo_test::WaitUntil([&] {
    std::error_code error;
    return std::filesystem::file_size(setup, error) == 528768u;
  })) << "the setup file is saved";

  ClickClient(kActiveX + 8, kActiveY + 6);
  ASSERT_TRUE(bandOn(false));
  ClickClient(kPresetX[1] + 12, kPresetY + 13);
  ASSERT_TRUE(onlyLit(1));

  ClickClient(449, 4);  // load
  answerDialog(setup);
  EXPECT_TRUE(onlyLit(2)) << "only the file's preset is lit";
  EXPECT_TRUE(bandOn(true)) << "the file's band 1 is on";

  const std::vector<char> state = CloseAndReadState();
  ASSERT_EQ(state.size(), kStateBytes);
  EXPECT_EQ(Int32At(state, kSelectedPreset), 2);
  EXPECT_EQ(Int32At(state, LeftBand(0) + kActive), 1);
  EXPECT_EQ(DoubleAt(state, LeftBand(0) + kGainDb), -6.0);
}

}  // namespace
}  // namespace trivo::testing
