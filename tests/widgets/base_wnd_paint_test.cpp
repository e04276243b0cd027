// What a BaseWnd shows: its background bitmap at the bitmap's own size, or
// its background colour; painting copies only the update rectangle of the
// back buffer; Redraw puts the background back.
#include <memory>

#include "support/base_widget_art.h"
#include "support/base_widget_harness.h"
#include "widgets/base_wnd.h"

namespace trivo::widget_test::base {
namespace {

using namespace platform;

// WS_VISIBLE is left out here and added by each test that uses the style, whereas kChildStyle
// already contains it. WS_CAPTION is what makes the popup taller than its client area in the size
// test.
constexpr DWORD kEditorStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

// Pixels are stored row by row, so the pixel at (x, y) sits at index y * width + x. The mask drops
// the alpha byte, because the comparisons are made on 0xRRGGBB values alone.
std::vector<std::uint32_t> Expected(int width, int height, ARGB (*paint)(int, int)) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.push_back(paint(x, y) & 0xFFFFFF);
  return out;
}

// The colour is 0xRRGGBB, the reverse byte order of the RGB() values given to BaseWnd. RGB(12, 34,
// 56), for example, has to be written as 0x0C2238 here.
std::vector<std::uint32_t> Plain(int width, int height, std::uint32_t rgb) {
  return std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), rgb);
}

class BaseWndPaintTest : public BaseWidgetTest {
 protected:
  void SetUp() override {
    BaseWidgetTest::SetUp();
    AddBaseArt(module_);
    UseModule();
  }
};

// The rectangle holds left, top, right and bottom, not a width and height. Without a usable bitmap
// the client size is the difference: {5, 6, 55, 46} gives 50 by 40. With one, right and bottom do
// not affect the final size.
struct SizeCase {
  const char* name;
  WORD bitmap;
  DWORD style;
  bool child;
  RECT rect;
  int width, height;  // expected client size
};

// The rows cover a rectangle larger than the bitmap, one smaller than it, and a bitmap that fails
// to load, so both growing and shrinking to the bitmap's size are exercised.
const SizeCase kSizes[] = {
    {"editor_popup_as_the_instance_makes_it", kEditorBackground, kEditorStyle | WS_VISIBLE, false, {0, 0, 519, 391},
     kEditorWidth, kEditorHeight},
    {"popup_smaller_than_the_bitmap", kEditorBackground, kEditorStyle | WS_VISIBLE, false, {30, 20, 130, 90},
     kEditorWidth, kEditorHeight},
    {"child_larger_than_the_bitmap", kSmallBackground, kChildStyle, true, {5, 6, 305, 206}, kSmallWidth,
     kSmallHeight},
    {"missing_bitmap_keeps_the_size", kMissingBitmap, kChildStyle, true, {5, 6, 55, 46}, 50, 40},
};

class BaseWndSizeTest : public BaseWndPaintTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BaseWndSizeTest, ClientAreaTakesTheBitmapsSizeWithoutMoving) {
  const SizeCase& c = GetParam();
  BaseWnd w(c.bitmap, RGB(9, 9, 9), c.style, c.child ? Parent() : nullptr, c.rect.left, c.rect.top, c.rect.right,
            c.rect.bottom);
  ASSERT_NE(w.window(), nullptr);
  RECT client{}, outer{};
  GetClientRect(w.window(), &client);
  EXPECT_EQ(client.right, c.width);
  EXPECT_EQ(client.bottom, c.height);
  GetWindowRect(w.window(), &outer);
  POINT origin{c.rect.left, c.rect.top};
  // GetWindowRect answers in screen coordinates, but a child is placed relative to its parent's
  // client area. A popup's left and top are screen coordinates already and need no conversion.
  if (c.child) ClientToScreen(Parent(), &origin);
  EXPECT_EQ(outer.left, origin.x);
  EXPECT_EQ(outer.top, origin.y);
  EXPECT_EQ(outer.right - outer.left, client.right) << "no side frame";
  // With no side or bottom border, the popup's whole height difference must be the caption. A
  // child has no caption, so its outer and client heights are equal.
  EXPECT_EQ(outer.bottom - outer.top - client.bottom, c.child ? 0 : GetSystemMetrics(SM_CYCAPTION));
}

INSTANTIATE_TEST_SUITE_P(Rects, BaseWndSizeTest, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BaseWndPaintTest, EditorSizedPopupShowsItsBackgroundBitmapPixelForPixel) {
  BaseWnd w(kEditorBackground, 0, kEditorStyle | WS_VISIBLE, nullptr, 0, 0, 519, 391);
  const ClientImage shown = Capture(w.window());
  ASSERT_EQ(shown.width, kEditorWidth);
  EXPECT_EQ(PixelDifference(shown.pixels, Expected(kEditorWidth, kEditorHeight, EditorBackgroundPixel),
                            kEditorWidth),
            "");
}

TEST_F(BaseWndPaintTest, WindowWithoutBitmapShowsItsBackgroundColour) {
  // The rectangle from (10, 10) to (70, 50) gives a client area of 60 by 40, which stays as it is
  // because bitmap id 0 supplies no size.
  BaseWnd w(0, RGB(12, 34, 56), kChildStyle, Parent(), 10, 10, 70, 50);
  const ClientImage shown = Capture(w.window());
  ASSERT_EQ(shown.width, 60);
  EXPECT_EQ(PixelDifference(shown.pixels, Plain(60, 40, 0x0C2238), 60), "");
}

// A failed load acts like having no bitmap: there is no background DC, the window keeps its 30 by
// 20 size, and the fill colour shows, with RGB(200, 100, 50) read back as 0xC86432.
TEST_F(BaseWndPaintTest, BitmapThatCannotBeLoadedLeavesTheColourFill) {
  BaseWnd w(kMissingBitmap, RGB(200, 100, 50), kChildStyle, Parent(), 10, 10, 40, 30);
  EXPECT_EQ(w.background_dc(), nullptr);
  const ClientImage shown = Capture(w.window());
  EXPECT_EQ(PixelDifference(shown.pixels, Plain(30, 20, 0xC86432), 30), "");
}

TEST_F(BaseWndPaintTest, BitmapIdUsesItsLowSixteenBitsOnly) {
  // The bits above the low sixteen must be cut off before the resource lookup. If they were kept,
  // the lookup would fail and the window would stay 190 by 190 instead of taking the bitmap's
  // size.
  BaseWnd w(0x70000u | kSmallBackground, 0, kChildStyle, Parent(), 10, 10, 200, 200);
  const ClientImage shown = Capture(w.window());
  ASSERT_EQ(shown.width, kSmallWidth);
  EXPECT_EQ(PixelDifference(shown.pixels, Expected(kSmallWidth, kSmallHeight, SmallBackgroundPixel), kSmallWidth),
            "");
}

// The whole back buffer turns red, but only one rectangle is invalidated, so red outside it would
// mean that painting copied too much. This relies on the new window having no update region
// pending; otherwise UpdateWindow would paint that region from the red buffer too.
TEST_F(BaseWndPaintTest, RepaintShowsTheBackBufferInsideTheUpdateRectangleOnly) {
  BaseWnd w(kSmallBackground, 0, kChildStyle, Parent(), 10, 10, 40, 30);
  const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  const RECT all{0, 0, kSmallWidth, kSmallHeight};
  FillRect(w.back_buffer(), &all, red);
  DeleteObject(red);
  const RECT dirty{4, 3, 11, 9};
  InvalidateRect(w.window(), &dirty, TRUE);
  UpdateWindow(w.window());
  const ClientImage shown = Capture(w.window());
  std::vector<std::uint32_t> expected = Expected(kSmallWidth, kSmallHeight, SmallBackgroundPixel);
  // Right and bottom are exclusive, as in any RECT. Columns 4 to 10 and rows 3 to 8 turn red, 7 by
  // 6 or 42 pixels, and the rest keep the bitmap.
  for (int y = dirty.top; y < dirty.bottom; ++y)
    for (int x = dirty.left; x < dirty.right; ++x) expected[static_cast<std::size_t>(y * kSmallWidth + x)] = 0xFF0000;
  EXPECT_EQ(PixelDifference(shown.pixels, expected, kSmallWidth), "");
}

// The scribble is the green fill that the test puts in the back buffer and on the screen before it
// calls Redraw.
struct RedrawCase {
  const char* name;
  WORD bitmap;
  int update_now;
  bool background_shown;  // else the scribble stays on screen
};

const RedrawCase kRedraws[] = {
    {"bitmap_now", kSmallBackground, 1, true},
    {"bitmap_later", kSmallBackground, 0, false},
    {"colour_now", 0, 1, true},
};

class BaseWndRedrawTest : public BaseWndPaintTest, public ::testing::WithParamInterface<RedrawCase> {};

// Screen and back buffer are checked separately. The first comparison shows what Redraw itself put
// on the screen; the second forces a full repaint, which reveals what the back buffer holds.
TEST_P(BaseWndRedrawTest, RedrawPutsTheBackgroundBackAndRepaintsOnlyWhenAsked) {
  const RedrawCase& c = GetParam();
  BaseWnd w(c.bitmap, RGB(0, 0, 200), kChildStyle, Parent(), 10, 10, 40, 30);
  // Without a bitmap the window keeps its 30 by 20 rectangle, so kSmallWidth and kSmallHeight have
  // to match those numbers for the colour case to compare equal areas.
  const auto background = c.bitmap ? Expected(kSmallWidth, kSmallHeight, SmallBackgroundPixel)
                                    : Plain(kSmallWidth, kSmallHeight, 0x0000C8);
  const HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  const RECT all{0, 0, kSmallWidth, kSmallHeight};
  FillRect(w.back_buffer(), &all, green);
  DeleteObject(green);
  InvalidateRect(w.window(), nullptr, FALSE);
  UpdateWindow(w.window());
  // The green must really have reached the screen first. Otherwise the cases that expect the
  // background would pass even if Redraw did nothing.
  ASSERT_EQ(Capture(w.window()).at(3, 3), 0x00FF00u);

  w.Redraw(c.update_now);
  EXPECT_EQ(PixelDifference(Capture(w.window()).pixels,
                            c.background_shown ? background : Plain(kSmallWidth, kSmallHeight, 0x00FF00), kSmallWidth),
            "");
  // The back buffer holds the background in every case.
  InvalidateRect(w.window(), nullptr, FALSE);
  // UpdateWindow paints at once from the back buffer. In the bitmap_later case this is the step
  // that turns the screen from green to the background.
  UpdateWindow(w.window());
  EXPECT_EQ(PixelDifference(Capture(w.window()).pixels, background, kSmallWidth), "");
}

INSTANTIATE_TEST_SUITE_P(Flags, BaseWndRedrawTest, ::testing::ValuesIn(kRedraws),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trivo::widget_test::base
