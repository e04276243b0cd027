// Start-up tokens: objects exist only between a start-up and the shut-down
// of its token, and start-up input is checked.
#include <gtest/gtest.h>

#include "platform/gdiplus/gdiplus.h"

namespace {

using namespace platform;

TEST(GdiplusStartup, ChecksItsInput) {
  struct Case {
    std::uint32_t version;
    BOOL suppress_thread;
    bool with_output;
    Status status;
  };
  // Versions 1 and 3 are accepted, while 0 and 4 fall just outside the range. Suppressing the
  // background thread is allowed only with an output structure to receive the hooks.
  const Case cases[] = {
      {1, FALSE, false, Ok},
      {3, FALSE, true, Ok},
      {1, TRUE, true, Ok},
      {1, TRUE, false, InvalidParameter},  // the hooks have nowhere to go
      {0, FALSE, false, UnsupportedGdiplusVersion},
      {4, FALSE, false, UnsupportedGdiplusVersion},
  };
  for (const Case& c : cases) {
    const GdiplusStartupInput input{c.version, nullptr, c.suppress_thread, FALSE};
    GdiplusStartupOutput output{nullptr, nullptr};
    ULONG_PTR token = 0;
    EXPECT_EQ(GdiplusStartup(&token, &input, c.with_output ? &output : nullptr), c.status) << c.version;
    if (c.status == Ok) {
      EXPECT_NE(token, 0u);
      // The hooks are expected whenever an output is passed, even if the thread was not
      // suppressed.
      if (c.with_output) {
        ASSERT_NE(output.NotificationHook, nullptr);
        ULONG_PTR hook_token = 1;
        EXPECT_EQ(output.NotificationHook(&hook_token), Ok);
        // Unhooking takes the token that the notification hook wrote, not the start-up token, and
        // happens before the shut-down.
        output.NotificationUnhook(hook_token);
      }
      // Each successful start-up is undone here, because a token left alive would break the next
      // test's opening check that GDI+ is not initialized.
      GdiplusShutdown(token);
    }
  }
  const GdiplusStartupInput input{1, nullptr, FALSE, FALSE};
  EXPECT_EQ(GdiplusStartup(nullptr, &input, nullptr), InvalidParameter);
  ULONG_PTR token = 0;
  EXPECT_EQ(GdiplusStartup(&token, nullptr, nullptr), InvalidParameter);
}

TEST(GdiplusStartup, ObjectsNeedALiveToken) {
  // The probe deletes a pen it managed to create and returns only the status, so it can be
  // repeated at each stage.
  auto can_make_a_pen = [] {
    GpPen* pen = nullptr;
    const Status status = GdipCreatePen1(0xFF000000, 1, UnitPixel, &pen);
    if (pen) GdipDeletePen(pen);
    return status;
  };
  EXPECT_EQ(can_make_a_pen(), GdiplusNotInitialized);

  const GdiplusStartupInput input{1, nullptr, FALSE, FALSE};
  ULONG_PTR first = 0, second = 0;
  ASSERT_EQ(GdiplusStartup(&first, &input, nullptr), Ok);
  ASSERT_EQ(GdiplusStartup(&second, &input, nullptr), Ok);
  EXPECT_NE(first, second);
  EXPECT_EQ(can_make_a_pen(), Ok);
  GdiplusShutdown(first);
  EXPECT_EQ(can_make_a_pen(), Ok) << "the second token still holds";
  // Repeating the shut-down must not use up the second token, as a bare counter of start-ups
  // would.
  GdiplusShutdown(first);  // unknown now: ignored
  EXPECT_EQ(can_make_a_pen(), Ok);
  GdiplusShutdown(second);
  EXPECT_EQ(can_make_a_pen(), GdiplusNotInitialized);

  // Creation without a live token must also overwrite the caller's stale pointer with null.
  GpSolidFill* brush = reinterpret_cast<GpSolidFill*>(1);
  EXPECT_EQ(GdipCreateSolidFill(0xFF000000, &brush), GdiplusNotInitialized);
  EXPECT_EQ(brush, nullptr);
}

}  // namespace
