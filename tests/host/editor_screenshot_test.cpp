// orvane screenshot: the editor window, caption included, as a PNG after a
// few seconds of signal with the analyser's timer ticking on the clock that
// follows the audio. On the fake editor: the size, the background and button
// pixels and the tick bar; on the real effect: the size and the editor's
// background bitmap 101 where no control covers it.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "support/bmp24.h"
#include "support/host_test_support.h"
#include "tests/host/fake_effect/fake_editor_protocol.h"

namespace trivo {
namespace {

using testing::ProgramRun;
using testing::RunOrvane;
using testing::ScratchDirectory;

constexpr int kCaption = 20;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

Surface ReadPng(const std::string& path) {
  Surface png(cairo_image_surface_create_from_png(path.c_str()));
  if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  cairo_surface_flush(png.get());
  return png;
}

// 0xRRGGBB of a pixel of an RGB24 or ARGB32 image.
std::uint32_t PixelAt(cairo_surface_t* image, int x, int y) {
  const unsigned char* row =
      cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
  std::uint32_t pixel;
  std::memcpy(&pixel, row + 4 * x, 4);
  return pixel & 0xFFFFFF;
}

// Pixels of the plot area (display at (11, 22), plot (21, 22)-(469, 142) in
// it) within 24 per channel of the colour.
int PlotPixelsNear(cairo_surface_t* image, std::uint32_t rgb) {
  int count = 0;
  for (int y = kCaption + 22 + 22; y < kCaption + 22 + 142; ++y) {
    for (int x = 11 + 21; x < 11 + 469; ++x) {
      const std::uint32_t p = PixelAt(image, x, y);
      bool near = true;
      for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>((p >> shift) & 0xFF);
        const int b = static_cast<int>((rgb >> shift) & 0xFF);
        near = near && std::abs(a - b) <= 24;
      }
      count += near;
    }
  }
  return count;
}

TEST(EditorScreenshot, FakeEditorPictureAfterTheAnalyserTicked) {
  ScratchDirectory dir;
  const ProgramRun run = RunOrvane(
      {"screenshot", "--plugin", testing::kFakeEditorEffectPath, "-o", dir.File("editor.png")});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  Surface png = ReadPng(dir.File("editor.png"));
  ASSERT_TRUE(png);
  ASSERT_EQ(cairo_image_surface_get_width(png.get()), fake_editor::kClientWidth);
  ASSERT_EQ(cairo_image_surface_get_height(png.get()), fake_editor::kClientHeight + kCaption);
  EXPECT_EQ(PixelAt(png.get(), 10, kCaption + 10), fake_editor::kBackgroundRgb);
  EXPECT_EQ(PixelAt(png.get(), 300, kCaption + 300), fake_editor::kBackgroundRgb);
  EXPECT_EQ(PixelAt(png.get(), 446 + 12, kCaption + 8), fake_editor::kButtonRgb) << "load button";
  EXPECT_EQ(PixelAt(png.get(), 474 + 12, kCaption + 8), fake_editor::kButtonRgb) << "save button";
  EXPECT_NE(PixelAt(png.get(), 10, 10), fake_editor::kBackgroundRgb) << "the caption is above";
  // Six seconds of audio: fifty 120 ms periods; a tick re-armed after it ran
  // may lose part of a block each time, never gain.
  const int bar = kCaption + (fake_editor::kTickBarTop + fake_editor::kTickBarBottom) / 2;
  EXPECT_EQ(PixelAt(png.get(), 39, bar), fake_editor::kTickBarRgb) << "at least 40 ticks";
  EXPECT_EQ(PixelAt(png.get(), 50, bar), fake_editor::kBackgroundRgb) << "at most 50 ticks";
}

TEST(EditorScreenshot, FailuresNameTheFile) {
  ScratchDirectory dir;
  const ProgramRun unwritable = RunOrvane({"screenshot", "--plugin",
                                           testing::kFakeEditorEffectPath, "-o",
                                           dir.File("none/editor.png")});
  EXPECT_EQ(unwritable.exitStatus, 1);
  EXPECT_EQ(unwritable.err, "orvane: " + dir.File("none/editor.png") + ": cannot be written\n");
  const ProgramRun noEditor =
      RunOrvane({"screenshot", "--plugin", testing::kFakeEffectPath, "-o", dir.File("e.png")});
  EXPECT_EQ(noEditor.exitStatus, 1);
  EXPECT_EQ(noEditor.err,
            std::string("orvane: ") + testing::kFakeEffectPath + ": the effect has no editor window\n");
  EXPECT_FALSE(testing::FileExists(dir.File("e.png")));
}

TEST(EditorScreenshotRealEffect, EditorWithItsBackgroundUnderTheCaption) {
  if (!testing::FileExists(testing::kRealEffectPath)) GTEST_SKIP() << "libtrivo4way.so not built";
  ScratchDirectory dir;
  const ProgramRun run = RunOrvane({"screenshot", "--plugin", testing::kRealEffectPath, "-o",
                                    dir.File("editor.png")});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  Surface png = ReadPng(dir.File("editor.png"));
  ASSERT_TRUE(png);
  EXPECT_EQ(cairo_image_surface_get_width(png.get()), 513);
  EXPECT_EQ(cairo_image_surface_get_height(png.get()), 365 + kCaption);
  const testing::Bmp24 background(testing::kEditorBackgroundBmp);
  ASSERT_EQ(background.width(), 513);
  ASSERT_EQ(background.height(), 365);
  // Places of the background that no control, text or the display covers.
  const int places[][2] = {{3, 100}, {507, 100}, {5, 360}, {200, 8}, {505, 250}, {260, 232}};
  for (const auto& p : places) {
    EXPECT_EQ(PixelAt(png.get(), p[0], kCaption + p[1]), background.At(p[0], p[1]))
        << "client (" << p[0] << ", " << p[1] << ")";
  }

  // The analyser ran: band 1's spectrum curve ("FFT1", pen 0xE16F6F) of the
  // test signal's noise lies on the graph; silence puts it below the floor.
  constexpr std::uint32_t kSpectrumPen1 = 0xE16F6F;
  EXPECT_GT(PlotPixelsNear(png.get(), kSpectrumPen1), 100);
  testing::WriteWav(dir.File("silence.wav"), 48000, 2, std::vector<double>(2 * 48000 * 3, 0.0));
  const ProgramRun silent = RunOrvane({"screenshot", dir.File("silence.wav"), "--plugin",
                                       testing::kRealEffectPath, "-o", dir.File("silent.png")});
  ASSERT_EQ(silent.exitStatus, 0) << silent.err;
  Surface quiet = ReadPng(dir.File("silent.png"));
  ASSERT_TRUE(quiet);
  EXPECT_EQ(PlotPixelsNear(quiet.get(), kSpectrumPen1), 0);
}

}  // namespace
}  // namespace trivo
