// The editor inside the effect instance: built when first needed, shown and hidden
// by the host, following the host's parameters, rate changes and stored
// state, and the analyser started and stopped with the effect.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <vector>

#include "platform/backends/backend_control.h"
#include "platform/windows/user_api.h"
#include "shell/plug_in.h"
#include "support/editor_rig.h"

namespace editor_test {
namespace {

// The facts a host reports and the state it keeps; one instance at a time.
struct HostFacts {
  std::vector<std::uint8_t> state;
  std::size_t readPosition = 0;
  std::vector<int> notices;
};
HostFacts* facts = nullptr;

std::int32_t Callback(kv::KVEffect*, std::int32_t opcode, std::intptr_t a, std::intptr_t b) {
  switch (opcode) {
    case kv::kHostGetFact:
      return a == 0 ? 512 : 48000;
    case kv::kHostGetPinFormat: {
      auto* record = reinterpret_cast<kv::PinFormat*>(b);
      record->formatFlags = kv::kSampleFloat64;
      record->sampleCount = 512;
      return 1;
    }
    case kv::kHostWriteState: {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(b);
      facts->state.insert(facts->state.end(), bytes, bytes + a);
      return 1;
    }
    case kv::kHostReadState:
      std::memcpy(reinterpret_cast<void*>(b), facts->state.data() + facts->readPosition,
                  static_cast<std::size_t>(a));
      facts->readPosition += static_cast<std::size_t>(a);
      return 1;
    case kv::kHostParameterChanged:
      facts->notices.push_back(static_cast<int>(a));
      return 1;
    case kv::kHostInputPins:
      return 2;
    case kv::kHostOutputPins:
      return 8;
    default:
      return 0;
  }
}

class PlugInEditorTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    facts = &hostFacts;
    effect = new trivo::PlugIn(&Callback, 7, hostWindow);
  }
  void TearDown() override {
    if (effect) effect->Destroy(1);
    facts = nullptr;
    EditorTest::TearDown();
  }
  platform::HWND Window() { return static_cast<platform::HWND>(effect->GetEditorWindow()); }
  trivo::DlgCrossover& Editor() { return effect->editor(); }
  // The composed pixels of a window, shown, 0x00RRGGBB row by row.
  std::vector<std::uint32_t> Composed(platform::HWND window) {
    platform::ShowWindow(window, platform::SW_SHOW);
    Pump();
    cairo_surface_t* image = platform::ComposeWindowImage(window);
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image) + y * stride);
      for (int x = 0; x < width; ++x) pixels.push_back(row[x] & 0xFFFFFF);
    }
    cairo_surface_destroy(image);
    return pixels;
  }

  HostFacts hostFacts;
  trivo::PlugIn* effect = nullptr;
};

TEST_F(PlugInEditorTest, EditorExistsHiddenOwnedByTheHostWindow) {
  ASSERT_NE(Window(), nullptr);
  EXPECT_FALSE(platform::IsWindowVisible(Window()));
  EXPECT_EQ(platform::GetParent(Window()), hostWindow);
  platform::RECT client{};
  platform::GetClientRect(Window(), &client);
  EXPECT_EQ(client.right, 513);
  EXPECT_EQ(client.bottom, 365);
}

TEST_F(PlugInEditorTest, HostParametersShowInTheEditor) {
  const double gain = 6.0;
  effect->SetParameter(8, &gain, 0);
  EXPECT_STREQ(Editor().controls().bands[0].gainReadout->text(), "6.0");
  EXPECT_FLOAT_EQ(Editor().controls().bands[0].gainSlider->value(), 6.0f);
  const std::int32_t band = 3;
  effect->SetParameter(7, &band, 0);
  const double hz = 7500.0;
  effect->SetParameter(9, &hz, 0);
  EXPECT_STREQ(Editor().controls().bands[2].lowFreqReadout->text(), "7.5k");
}

// Settings changed as a host changes them, through its parameters (index,
// then the value: int, or double for 5, 8, 9 and 10), on bands of both
// channels.
void ChangeSettings(trivo::PlugIn& effect) {
  auto set = [&effect](std::int32_t index, auto value) { effect.SetParameter(index, &value, 0); };
  set(7, std::int32_t{1});
  set(8, -4.5);            // band gain
  set(10, 250.0);          // high frequency
  set(7, std::int32_t{2});
  set(11, std::int32_t{trivo::kBessel});
  set(15, std::int32_t{300});  // delay
  set(7, std::int32_t{3});
  set(9, 7500.0);          // low frequency
  set(13, std::int32_t{6});    // slope order
  set(19, std::int32_t{0});    // band off
  set(7, std::int32_t{4});
  set(14, std::int32_t{1});    // polarity inverted
  set(5, 3.0);             // master gain
  const std::int32_t locks[3] = {1, 0, 0};
  effect.SetParameter(20, locks, 0);
  set(4, std::int32_t{2});     // the right channel
  set(12, std::int32_t{trivo::kBandPass});
  set(6, std::int32_t{1});     // mute all
  set(1, std::int32_t{1});     // bypass
}

TEST_F(PlugInEditorTest, AnEditorBuiltAfterChangesShowsWhatOneBuiltBeforeThemShows) {
  // This instance's editor exists before the changes and follows them.
  ASSERT_NE(Window(), nullptr);
  const std::vector<std::uint32_t> before = Composed(Window());
  ChangeSettings(*effect);
  const std::vector<std::uint32_t> followed = Composed(Window());
  // A second instance builds its editor only after the same changes.
  trivo::PlugIn* late = new trivo::PlugIn(&Callback, 8, hostWindow);
  ChangeSettings(*late);
  const auto lateWindow = static_cast<platform::HWND>(late->GetEditorWindow());
  ASSERT_NE(lateWindow, nullptr);
  const std::vector<std::uint32_t> built = Composed(lateWindow);
  late->Destroy(1);
  ASSERT_EQ(built.size(), followed.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < built.size(); ++i) differing += built[i] != followed[i] ? 1 : 0;
  EXPECT_EQ(differing, 0u);
  EXPECT_NE(followed, before) << "the changes are not shown";
}

TEST_F(PlugInEditorTest, TheSpectrumIsRecordedOnceTheEditorIsBuilt) {
  EXPECT_EQ(effect->crossover().settings().spectrumWanted, 0);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(effect->crossover().settings().spectrumWanted, 1);
}

TEST_F(PlugInEditorTest, StartFillsTheSpectrumAtTheFloorAndRunsTheTimerWhileOn) {
  trivo::DisplayCrossover& display = *Editor().display();
  display.ApplyDisplayToggles(trivo::DisplayToggles{1, 0, 1, 1, 0});
  effect->Start();
  EXPECT_EQ(display.analyser().timerRunning(), 1);
  for (int b = 0; b < 4; ++b) EXPECT_EQ(display.analyser().spectrumAverage(b)[100], -81.0) << b;
  effect->Stop();
  EXPECT_EQ(display.analyser().timerRunning(), 0);
}

TEST_F(PlugInEditorTest, RateChangeKeepsAMillisecondDelaysTime) {
  effect->crossover().SetDelay(0, 0, 480, trivo::kLinked);
  Editor().uiState().delayInMs[0] = 1;
  Editor().RefreshChannelControls();
  effect->SampleRateChanged(96000, 1);
  EXPECT_EQ(effect->crossover().settings().channels[0].bands[0].delaySamples, 960);
  EXPECT_STREQ(Editor().controls().bands[0].delayField->text(), "10.00");
}

TEST_F(PlugInEditorTest, StoredStateReturnsToTheEditorAndTheDisplay) {
  effect->crossover().SetBandGain(0, 1, -3.0, trivo::kAlone);
  effect->crossover().StorePreset(2, 0);
  Editor().SelectPresetButton(2);
  Editor().uiState().delayInMs[3] = 1;
  Editor().display()->ApplyDisplayToggles(trivo::DisplayToggles{0, 0, 1, 0, 1});
  effect->SaveState();
  ASSERT_EQ(hostFacts.state.size(), 1224u);

  effect->crossover().SetBandGain(0, 1, 2.0, trivo::kAlone);
  Editor().SelectPresetButton(0);
  Editor().uiState().delayInMs[3] = 0;
  Editor().display()->ApplyDisplayToggles(trivo::DisplayToggles{0, 0, 1, 1, 0});
  effect->LoadState();

  EXPECT_STREQ(Editor().controls().bands[1].gainReadout->text(), "-3.0");
  EXPECT_EQ(Editor().uiState().selectedPreset, 2);
  EXPECT_EQ(Editor().controls().preset[2]->CurrentFrame() & 1, 1);
  EXPECT_EQ(Editor().controls().preset[0]->CurrentFrame() & 1, 0);
  EXPECT_EQ(Editor().uiState().delayInMs[3], 1);
  EXPECT_STREQ(Editor().controls().bands[3].delayUnitLabel->text(), "ms");
  const trivo::DisplayToggles t = effect->displayToggles();
  EXPECT_EQ(t.totalCurve, 0);
  EXPECT_EQ(t.show, 1);
}

}  // namespace
}  // namespace editor_test
