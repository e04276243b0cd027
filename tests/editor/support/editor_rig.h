// An effect's engine with a recording host, a host window and the editor
// built over them on the headless backend with the real skin; pointer and
// key input at editor client positions; the composed pixels of the editor's
// client area; reference renderings of single widgets to compare them with.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/dlg_crossover.h"
#include "engine/crossover.h"
#include "support/recording_host.h"

namespace editor_test {

// Row-major 0x00RRGGBB pixels.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> data;
  std::uint32_t At(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
  // The rectangle (x, y, w, h) cut out.
  Pixels Region(int x, int y, int w, int h) const;
  bool operator==(const Pixels& o) const {
    return width == o.width && height == o.height && data == o.data;
  }
  bool operator!=(const Pixels& o) const { return !(*this == o); }
};

// How many pixels differ (sizes must match; a size mismatch counts all).
int DifferingPixels(const Pixels& a, const Pixels& b);

class EditorTest : public ::testing::Test {
 protected:
  static constexpr int kRate = 48000;

  void SetUp() override;
  void TearDown() override;
  // Rebuilds engine and editor at another rate (or with another rectangle).
  void Build(int sampleRate, const platform::RECT& rect = platform::RECT{0, 0, 519, 391});

  trivo::DlgCrossover& editor() { return *editor_; }
  trivo::Crossover& crossover() { return *crossover_; }
  trivo::CrossoverSettings& settings() { return crossover_->settings(); }
  trivo::BandSettings& Band(int ch, int b) { return settings().channels[ch].bands[b]; }
  platform::HWND EditorWindow() { return editor_->window(); }

  // Input at editor client positions; every queued message handled after.
  void MoveTo(int x, int y);
  void Press(int x, int y);
  void Release(int x, int y);
  void Click(int x, int y);
  void TypeText(const char* text);
  void Key(int vk);
  // One wheel turn of `delta` (120 a notch, positive away from the user)
  // at the pointer's position, with `modifier` (a virtual key, 0 for none)
  // held meanwhile.
  void Wheel(int delta, int modifier = 0);
  // Every queued, paint and due timer message handled.
  static void Pump();

  // The editor's client area as composed on the screen.
  Pixels Client();
  Pixels ClientRegion(int x, int y, int w, int h) { return Client().Region(x, y, w, h); }

  // The composed pixels of a lone widget made by `make` on a reference
  // parent of the editor's size with the editor's background, cut out at
  // (x, y, w, h); GDI+ is running meanwhile.
  Pixels Reference(const std::function<std::shared_ptr<void>(platform::HWND parent)>& make, int x,
                   int y, int w, int h);
  // Frame `frame` of a button strip bitmap with `frames` frames.
  static Pixels ButtonFrame(int bitmapId, int frames, int frame);
  static platform::SIZE BitmapSize(int bitmapId);

  RecordingHost host;
  platform::HWND hostWindow = nullptr;

 private:
  std::unique_ptr<trivo::Crossover> crossover_;
  std::unique_ptr<trivo::DlgCrossover> editor_;
};

}  // namespace editor_test
