// A display on the headless backend for the graph tests: test art for
// bitmaps 102 (plain background) and 103 (a two-frame toggle strip) in a
// module of the test's own, a top-level parent, a crossover with its host
// and the display's observer installed, pointer input at display positions
// and the composed pixels of the display.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "display/display_crossover.h"
#include "display/display_observer.h"
#include "platform/resources/resources.h"
#include "support/graph_host_recorder.h"

namespace trivo::graph_test {

constexpr std::uint32_t kBackgroundRgb = 0xF4F4F4;  // bitmap 102, every pixel
constexpr int kToggleFrameSize = 12;                // bitmap 103: two 12 x 12 frames
constexpr int kDisplayLeft = 11;                    // in the parent's client area
constexpr int kDisplayTop = 22;

class GraphWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Crossover& crossover() { return *rig_.crossover; }
  DisplayCrossover& display() { return *display_; }
  GraphHostRecorder& host() { return rig_.host; }

  // Pointer input at a client position of the display, then every queued
  // message handled.
  void MoveTo(int x, int y);
  void Press(int x, int y);
  void Release(int x, int y);
  void ClickToggle(DisplayCrossover::Toggle which);
  static void Pump();

  // The display as composed on screen: 0x00RRGGBB, row by row.
  std::vector<std::uint32_t> Screen();
  std::uint32_t Pixel(const std::vector<std::uint32_t>& screen, int x, int y) const;
  int width() const { return 491; }
  int height() const { return 160; }

 private:
  std::vector<std::vector<platform::BYTE>> art_;
  std::vector<platform::ResourceEntry> entries_;
  char moduleAnchor_ = 0;
  platform::ULONG_PTR gdiplusToken_ = 0;
  platform::HWND parent_ = nullptr;
  GraphCrossoverRig rig_;
  std::unique_ptr<DisplayCrossover> display_;
  std::unique_ptr<DisplayObserver> observer_;
};

// Colour tests on 0x00RRGGBB pixels.
inline int Red(std::uint32_t p) { return (p >> 16) & 0xFF; }
inline int Green(std::uint32_t p) { return (p >> 8) & 0xFF; }
inline int Blue(std::uint32_t p) { return p & 0xFF; }

}  // namespace trivo::graph_test
