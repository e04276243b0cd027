// The skin's controls placed where the editor and the display put them: they
// stay inside their window, no two overlap, and each control blends into
// the background it covers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "resources/skin_resources.h"
#include "support/skin_images.h"

namespace {

using trivo::resources_test::LoadedBitmap;
using trivo::resources_test::TestModuleHandle;

// Rebuilds the skin's layout as rectangles and compares it with the pictures themselves. Button
// sizes come from the loaded bitmaps and positions from tables in the tests, so a redrawn bitmap
// that has grown too large shows up as an overlap or as a box outside its window. Two further
// tests compare pixels of sliders and buttons with the background at the place they cover. The
// fixture registers the skin before each test, which the bitmap loads need, and withdraws it
// afterwards.
class SkinLayout : public ::testing::Test {
 protected:
  void SetUp() override { trivo::RegisterSkinResources(TestModuleHandle()); }
  void TearDown() override { trivo::UnregisterSkinResources(TestModuleHandle()); }
};

struct Box {
  std::string name;
  int left, top, right, bottom;  // right and bottom outside
};

// Because right and bottom lie outside the box, boxes that only touch do not overlap: the first
// prototype arrow covers x 19 to 25 and its name field starts at 25, so 25 < 25 is false.
bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A button from its bitmap: one frame wide (frames side by side), full height.
Box ButtonBox(const std::string& name, int id, int frames, int x, int y) {
  LoadedBitmap bitmap(TestModuleHandle(), id);
  // ASSERT_TRUE returns without a value and so cannot be used in a function that returns a Box; a
  // failed load is recorded and the work goes on.
  EXPECT_TRUE(bitmap.loaded()) << name;
  // With a bitmap 60 by 16 and two frames, bypass at (472, 338) becomes the box from (472, 338) to
  // (502, 354).
  return {name, x, y, x + bitmap.width() / frames, y + bitmap.height()};
}

// The editor's child controls and knob squares at their client positions.
std::vector<Box> EditorControls() {
  std::vector<Box> boxes;
  auto add = [&boxes](const Box& box) { boxes.push_back(box); };
  add(ButtonBox("bypass", 109, 2, 472, 338));
  add(ButtonBox("mute left", 120, 2, 123, 332));
  add(ButtonBox("mute right", 119, 2, 147, 332));
  add(ButtonBox("channel left", 132, 2, 13, 333));
  add(ButtonBox("channel right", 133, 2, 93, 333));
  add(ButtonBox("link", 114, 2, 52, 331));
  add({"master read-out", 418, 328, 468, 358});
  add(ButtonBox("copy L to R", 135, 2, 191, 337));
  add(ButtonBox("copy R to L", 136, 2, 237, 337));
  add(ButtonBox("preset A", 137, 2, 284, 330));
  add(ButtonBox("preset B", 138, 2, 311, 330));
  add(ButtonBox("preset C", 139, 2, 337, 330));
  add(ButtonBox("load", 141, 1, 446, 0));
  add(ButtonBox("save", 140, 1, 474, 0));
  add(ButtonBox("lock 1-2", 110, 2, 123, 187));
  add(ButtonBox("lock 2-3", 111, 2, 248, 187));
  add(ButtonBox("lock 3-4", 112, 2, 374, 187));
  add({"display", 11, 22, 502, 182});
  add({"master knob", 387, 322, 415, 350});
  // The bands are not evenly spaced: 17, 141, 266 and 389 are 124, 125 and 123 apart. The
  // positions are therefore listed, not computed from a step.
  const int phase_x[4] = {17, 141, 266, 389};
  // Band 4 breaks the pattern: its active button sits one row higher than the others, and its lock
  // is also one column further left than that button.
  const int active_x[4] = {111, 234, 360, 483}, active_y[4] = {274, 274, 274, 273};
  const int lock_x[4] = {111, 234, 360, 482}, lock_y[4] = {291, 291, 291, 290};
  const int slider_x[4] = {59, 183, 308, 431};
  const int low_x[4] = {26, 150, 275, 398}, gain_x[4] = {61, 185, 310, 433};
  const int high_x[4] = {96, 220, 345, 468};
  const int arrow_x[4] = {19, 143, 268, 391}, name_x[4] = {25, 149, 274, 397};
  const int delay_x[4] = {83, 207, 332, 455}, unit_x[4] = {101, 225, 350, 473};
  const int knob_x[8] = {23, 87, 147, 211, 272, 336, 395, 459};
  for (int b = 0; b < 4; ++b) {
    const std::string band = " " + std::to_string(b + 1);
    add(ButtonBox("phase" + band, 113, 2, phase_x[b], 291));
    // Active and lock bitmaps differ per band, 115 to 118 and 122 to 125, so the id moves with b;
    // the phase button and the arrow use one bitmap for all four bands.
    add(ButtonBox("active" + band, 115 + b, 2, active_x[b], active_y[b]));
    add(ButtonBox("band lock" + band, 122 + b, 2, lock_x[b], lock_y[b]));
    add(ButtonBox("prototype arrow" + band, 131, 2, arrow_x[b], 264));
    // The filter kind field shares the phase button's left edge and ends at row 287, four rows
    // above it.
    add({"filter kind" + band, phase_x[b], 277, phase_x[b] + 13, 287});
    // The slider ends at row 240, two rows above the read-outs that start at 242.
    add({"slider" + band, slider_x[b], 184, slider_x[b] + 21, 184 + 56});
    add({"f1 read-out" + band, low_x[b], 242, low_x[b] + 17, 254});
    add({"gain read-out" + band, gain_x[b], 242, gain_x[b] + 17, 254});
    add({"f2 read-out" + band, high_x[b], 242, high_x[b] + 17, 254});
    add({"prototype name" + band, name_x[b], 260, name_x[b] + 33, 272});
    add({"slope" + band, gain_x[b], 260, gain_x[b] + 17, 272});
    add({"delay" + band, delay_x[b], 262, delay_x[b] + 18, 272});
    add({"delay unit" + band, unit_x[b], 262, unit_x[b] + 22, 272});
  }
  for (int k = 0; k < 8; ++k)
    add({"knob " + std::to_string(k), knob_x[k], 197, knob_x[k] + 28, 225});
  return boxes;
}

TEST_F(SkinLayout, EditorControlsFitTheEditorWithoutOverlapping) {
  const std::vector<Box> boxes = EditorControls();
  for (const Box& box : boxes) {
    EXPECT_GE(box.left, 0) << box.name;
    EXPECT_GE(box.top, 0) << box.name;
    // The limits are the editor's size, 513 by 365. Equality is allowed because right and bottom
    // are exclusive.
    EXPECT_LE(box.right, 513) << box.name;
    EXPECT_LE(box.bottom, 365) << box.name;
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Starting at i + 1 checks each pair once and never a box against itself.
    for (std::size_t k = i + 1; k < boxes.size(); ++k) {
      EXPECT_FALSE(Overlap(boxes[i], boxes[k])) << boxes[i].name << " and " << boxes[k].name;
    }
  }
}

TEST_F(SkinLayout, DisplayTogglesFitBesideThePlotAndTheReadOut) {
  // These positions count from the display's own corner, not the editor's. The display covers (11,
  // 22) to (502, 182) in the editor, which gives the limits 491 and 160 used below.
  std::vector<Box> boxes = {ButtonBox("spectrum", 103, 2, 476, 36),
                            ButtonBox("fill", 103, 2, 476, 57), ButtonBox("total", 103, 2, 476, 98),
                            ButtonBox("bands", 103, 2, 476, 119),
                            ButtonBox("show", 103, 2, 431, 146)};
  // The gaps are narrow: the plot ends at column 471 and row 144, while the toggles beside it
  // start at column 476 and the one below it at row 146.
  const Box graph{"graph frame", 19, 20, 471, 144};
  const Box readout{"marker read-out", 4, 146, 254, 160};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_LE(boxes[i].right, 491) << boxes[i].name;
    EXPECT_LE(boxes[i].bottom, 160) << boxes[i].name;
    EXPECT_FALSE(Overlap(boxes[i], graph)) << boxes[i].name;
    EXPECT_FALSE(Overlap(boxes[i], readout)) << boxes[i].name;
    for (std::size_t k = i + 1; k < boxes.size(); ++k) {
      EXPECT_FALSE(Overlap(boxes[i], boxes[k])) << boxes[i].name << " and " << boxes[k].name;
    }
  }
}

TEST_F(SkinLayout, SliderBackgroundsContinueTheEditorUnderThem) {
  // Bitmaps 129, 128, 127, 126 belong to bands 1 to 4, left to right.
  LoadedBitmap editor(TestModuleHandle(), 101);
  ASSERT_TRUE(editor.loaded());
  const int slider_x[4] = {59, 183, 308, 431};
  for (int b = 0; b < 4; ++b) {
    LoadedBitmap slider(TestModuleHandle(), 129 - b);
    ASSERT_TRUE(slider.loaded());
    // Counting the differing pixels, instead of stopping at the first, lets one failure show
    // whether a slider is slightly off or wholly misplaced.
    int differing = 0;
    for (int y = 0; y < 56; ++y) {
      for (int x = 0; x < 21; ++x)
        differing += slider.Pixel(x, y) != editor.Pixel(slider_x[b] + x, 184 + y);
    }
    EXPECT_EQ(differing, 0) << "band " << b + 1;
  }
}

TEST_F(SkinLayout, ButtonCornersShowTheBackgroundTheyCover) {
  // Coordinates are relative to the window named by ground, so a row with the wrong ground would
  // compare against unrelated pixels.
  struct Placement {
    int id, frames, x, y;
    int ground;  // 101 editor, 102 display
  };
  const Placement placements[] = {
      {109, 2, 472, 338, 101}, {110, 2, 123, 187, 101}, {111, 2, 248, 187, 101},
      {112, 2, 374, 187, 101}, {113, 2, 17, 291, 101},  {113, 2, 141, 291, 101},
      {113, 2, 266, 291, 101}, {113, 2, 389, 291, 101}, {114, 2, 52, 331, 101},
      {115, 2, 111, 274, 101}, {116, 2, 234, 274, 101}, {117, 2, 360, 274, 101},
      {118, 2, 483, 273, 101}, {119, 2, 147, 332, 101}, {120, 2, 123, 332, 101},
      {122, 2, 111, 291, 101}, {123, 2, 234, 291, 101}, {124, 2, 360, 291, 101},
      {125, 2, 482, 290, 101}, {131, 2, 19, 264, 101},  {131, 2, 391, 264, 101},
      {132, 2, 13, 333, 101},  {133, 2, 93, 333, 101},  {135, 2, 191, 337, 101},
      {136, 2, 237, 337, 101}, {137, 2, 284, 330, 101}, {138, 2, 311, 330, 101},
      {139, 2, 337, 330, 101}, {140, 1, 474, 0, 101},   {141, 1, 446, 0, 101},
      {103, 2, 476, 36, 102},  {103, 2, 476, 119, 102}, {103, 2, 431, 146, 102},
  };
  LoadedBitmap editor(TestModuleHandle(), 101);
  LoadedBitmap display(TestModuleHandle(), 102);
  ASSERT_TRUE(editor.loaded());
  ASSERT_TRUE(display.loaded());
  for (const Placement& p : placements) {
    LoadedBitmap button(TestModuleHandle(), p.id);
    ASSERT_TRUE(button.loaded()) << p.id;
    const LoadedBitmap& ground = p.ground == 101 ? editor : display;
    const int w = button.width() / p.frames;
    for (int frame = 0; frame < p.frames; ++frame) {
      SCOPED_TRACE(testing::Message() << "bitmap " << p.id << " frame " << frame << " at (" << p.x
                                      << ", " << p.y << ")");
      // Every frame is drawn at the same place, so each must match the same background pixels. For
      // frame 1 of bypass, 30 wide, button pixel (30, 0) is compared with editor pixel (472, 338),
      // and (59, 15) with (501, 353).
      EXPECT_EQ(button.Pixel(frame * w, 0), ground.Pixel(p.x, p.y));
      EXPECT_EQ(button.Pixel(frame * w + w - 1, button.height() - 1),
                ground.Pixel(p.x + w - 1, p.y + button.height() - 1));
    }
  }
}

}  // namespace
