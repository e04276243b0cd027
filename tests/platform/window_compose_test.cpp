// Composition of a top-level window with its children into the headless
// screenshot: Z-order, clipping to the parent, hidden windows, the caption,
// and the PNG written from it.
#include <cstdio>

#include "window_test_support.h"

namespace platform_test {
namespace {

class WindowComposeTest : public WindowTest {
 protected:
  // A window that paints itself in one colour, kept in its user data.
  HWND Solid(const std::string& cls, DWORD style, int x, int y, int w, int h, HWND parent, COLORREF colour) {
    HWND hwnd = Create(cls, style, x, y, w, h, parent);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
    // The colour can be stored only once the window exists, so this asks for a paint that reads
    // it.
    InvalidateRect(hwnd, nullptr, FALSE);
    return hwnd;
  }
  void SetUp() override {
    WindowTest::SetUp();
    cls_ = RecordingClass();
    // One hook paints all the windows: it takes the colour from the window it is called for and
    // captures nothing.
    CurrentHook() = [](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (msg != WM_PAINT) return std::nullopt;
      PAINTSTRUCT ps;
      // BeginPaint also validates the update region; without it WM_PAINT would keep coming.
      HDC dc = BeginPaint(h, &ps);
      HBRUSH b = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrA(h, GWLP_USERDATA)));
      RECT r;
      GetClientRect(h, &r);
      FillRect(dc, &r, b);
      DeleteObject(b);
      EndPaint(h, &ps);
      return 0;
    };
  }
  std::string cls_;
};

TEST_F(WindowComposeTest, ChildrenAreComposedInZOrderAndClippedToTheirParent) {
  HWND top = Solid(cls_, WS_POPUP | WS_VISIBLE, 0, 0, 100, 80, nullptr, RGB(10, 10, 10));
  Solid(cls_, WS_CHILD | WS_VISIBLE, 10, 10, 40, 40, top, RGB(200, 0, 0));
  // Covers 30 to 69 both ways, overlapping the red window from 30 to 49, where the later sibling
  // must win.
  Solid(cls_, WS_CHILD | WS_VISIBLE, 30, 30, 40, 40, top, RGB(0, 200, 0));        // above a
  // Starts at (80, 60) in a 100 x 80 parent, so only 20 x 20 of its 50 x 50 pixels can show.
  HWND clipped = Solid(cls_, WS_CHILD | WS_VISIBLE, 80, 60, 50, 50, top, RGB(0, 0, 200));
  // Its corner lies at (80 + 15, 60 + 15) = (95, 75) in the top window, which leaves 5 x 5 visible
  // pixels.
  HWND inner = Solid(cls_, WS_CHILD | WS_VISIBLE, 15, 15, 30, 30, clipped, RGB(250, 250, 0));  // runs out of its parent
  // Created last and as large as the parent, it would turn every probe white if it were composed.
  Solid(cls_, WS_CHILD, 0, 0, 100, 80, top, RGB(255, 255, 255));  // hidden
  // The windows paint while the messages are processed, so this has to come before composing.
  ProcessPendingMessages();
  cairo_surface_t* image = ComposeWindowImage(top);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(cairo_image_surface_get_width(image), 100);
  EXPECT_EQ(cairo_image_surface_get_height(image), 80);
  // The points sit at the edges that matter: (49, 49) is the last pixel of the overlap, (69, 69)
  // the last of the green window, (79, 59) just outside the blue one's corner, and (97, 77) in the
  // visible rest of the inner window.
  struct Probe {
    int x, y;
    std::uint32_t rgb;
  } const probes[] = {
      {5, 5, Rgb(10, 10, 10)},    {15, 15, Rgb(200, 0, 0)}, {35, 35, Rgb(0, 200, 0)},
      {49, 49, Rgb(0, 200, 0)},   {85, 65, Rgb(0, 0, 200)}, {97, 77, Rgb(250, 250, 0)},
      {69, 69, Rgb(0, 200, 0)},   {79, 59, Rgb(10, 10, 10)},
  };
  for (const Probe& p : probes) EXPECT_EQ(PixelAt(image, p.x, p.y), p.rgb) << p.x << "," << p.y;
  // The caller owns the composed image and has to destroy it.
  cairo_surface_destroy(image);
  // The inner window is composed on its own as well, whole.
  cairo_surface_t* alone = ComposeWindowImage(inner);
  // The last pixel of the 30 x 30 window, which its parents cut off in the image above.
  EXPECT_EQ(PixelAt(alone, 29, 29), Rgb(250, 250, 0));
  cairo_surface_destroy(alone);
}

TEST_F(WindowComposeTest, TheScreenshotIsAPngOfTheComposedWindowWithItsCaption) {
  HWND top = Solid(cls_, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 64, 64, nullptr, RGB(0, 128, 255));
  ProcessPendingMessages();
  const std::string path = ::testing::TempDir() + "platform_screenshot_test.png";
  ASSERT_TRUE(SaveWindowScreenshot(top, path.c_str()));
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  // Cairo reports a failed read through the status of the surface and does not return null, so the
  // status is what to check.
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 64);
  EXPECT_EQ(cairo_image_surface_get_height(png), 64);
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  // Five pixels below the caption, so inside the client area that the hook fills.
  EXPECT_EQ(PixelAt(png, 32, caption + 5), Rgb(0, 128, 255));
  EXPECT_NE(PixelAt(png, 1, 1), Rgb(0, 128, 255)) << "the caption is drawn above the client area";
  cairo_surface_destroy(png);
  std::remove(path.c_str());
  // The directory does not exist, so the file cannot be created and the failure must come back as
  // false.
  EXPECT_FALSE(SaveWindowScreenshot(top, "/nonexistent-dir/x.png"));
}

}  // namespace
}  // namespace platform_test
