// Bytes as a setup file image: read and checked, then applied to a running
// Crossover at a sample rate the bytes choose (8 kHz to 768 kHz) through the
// path LoadSetup takes (ApplySetupImage), then blocks processed, and 2 s of
// noise when a band's design changed. Nothing may crash or trip a sanitizer, every setting must end
// within its range and finite input must give finite output.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>

#include "engine/crossover.h"
#include "engine/host_port.h"
#include "engine/sample_block.h"
#include "setups/setup_apply.h"
#include "setups/setup_file_layout.h"
#include "setups/setup_file_reader.h"
#include "support/band_hearing.h"
#include "support/fuzz_host.h"
#include "support/sample_rate_choice.h"
#include "support/settings_ranges.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace trivo::setup_file;

bool IsBit(std::int32_t v) { return v == 0 || v == 1; }

// The stretches of the image that the reader takes; the rest (designs,
// histories, run-time words) is ignored, so mutations aim here.
struct Field {
  std::size_t at;
  std::size_t bytes;
};

constexpr std::size_t kChannelFieldCount = 3;
constexpr std::size_t kBandFieldCount = 5;

std::size_t FieldCount() { return 5 + 2 * (kChannelFieldCount + 4 * kBandFieldCount); }

Field FieldAt(std::size_t i) {
  const Field header[5] = {{0, 8},
                           {kCurrentChannelAt, 32},
                           {kPresetsAt, 3 * kPresetBytes},
                           {kDelayUnitsAt, 20},
                           {kLinkChannelsAt, 4}};
  if (i < 5) return header[i];
  i -= 5;
  const std::size_t perChannel = kChannelFieldCount + 4 * kBandFieldCount;
  const std::size_t channel = ChannelAt(static_cast<int>(i / perChannel));
  i %= perChannel;
  const Field channelFields[kChannelFieldCount] = {
      {kMuteAllAt, 4}, {kMasterGainDbAt, 8}, {kCrossoverLockAt, 12}};
  if (i < kChannelFieldCount) return {channel + channelFields[i].at, channelFields[i].bytes};
  i -= kChannelFieldCount;
  const std::size_t band = channel + BandAt(static_cast<int>(i / kBandFieldCount));
  const Field bandFields[kBandFieldCount] = {{kLowFreqAt, 24},
                                             {kInvertPhaseAt, 12},
                                             {kFilterKindAt, 8},
                                             {kSlopeOrderAt, 4},
                                             {kActiveAt, 4}};
  const Field f = bandFields[i % kBandFieldCount];
  return {band + f.at, f.bytes};
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  std::minstd_rand random(seed);
  if (size != kFileBytes || random() % 8 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  // A few of the fields that are read, each mutated in place.
  const int rounds = 1 + static_cast<int>(random() % 3);
  for (int r = 0; r < rounds; ++r) {
    const Field f = FieldAt(random() % FieldCount());
    LLVMFuzzerMutate(data + f.at, f.bytes, f.bytes);
  }
  return size;
}

namespace {

// The engine's host: no notice matters here, but every bracket must close.
class BracketCheckingHost final : public trivo::HostPort {
 public:
  void ParameterChanged(std::int32_t) override {}
  void BeginCriticalChange() override { ++depth_; }
  void EndCriticalChange() override {
    if (depth_ == 0) trivo_fuzz::Fail("bracket closed that was never opened");
    --depth_;
  }
  void SlopeListChanged(std::int32_t) override {}
  void CheckClosed() const {
    if (depth_ != 0) trivo_fuzz::Fail("critical-change bracket left open");
  }

 private:
  int depth_ = 0;
};

class ToggleDisplay final : public trivo::SetupDisplay {
 public:
  trivo::DisplayToggles toggles;
  trivo::DisplayToggles Toggles() const override { return toggles; }
  void SetToggles(const trivo::DisplayToggles& t) override { toggles = t; }
  void RefreshResponse() override {}
};

constexpr int kBlock = 256;

// Blocks of finite input through both channels; every output must be finite
// and within kPeakRatio times the input's peak.
void ProcessBlocks(trivo::Crossover& crossover, int blocks, std::uint32_t seed) {
  static double in[2][kBlock];
  static double out[8][kBlock];
  trivo::SampleBlock inputs[2];
  trivo::SampleBlock outputs[8];
  for (int c = 0; c < 2; ++c) inputs[c] = {in[c], trivo::kSampleFloat64, kBlock};
  for (int p = 0; p < 8; ++p) outputs[p] = {out[p], trivo::kSampleFloat64, kBlock};
  for (int i = 0; i < blocks; ++i) {
    for (auto& channel : in) {
      for (double& x : channel) {
        seed = seed * 1664525u + 1013904223u;
        x = (static_cast<double>(seed >> 8) / 8388608.0 - 1.0) * 32767.0;
      }
    }
    crossover.Process(inputs, outputs);
    for (const auto& pin : out) {
      for (double y : pin) {
        if (!std::isfinite(y)) trivo_fuzz::Fail("output not finite");
        if (std::fabs(y) > trivo_fuzz::kPeakRatio * 32767.0)
          trivo_fuzz::Fail("output above 100 times the input's peak");
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<trivo::SetupImage> image(new trivo::SetupImage());
  if (trivo::ReadSetupFile(data, size, *image) != trivo::SetupFileCheck::kValid) return 0;

  BracketCheckingHost host;
  const int rate = trivo_fuzz::SampleRateOfInput(data, size);
  std::unique_ptr<trivo::Crossover> crossover(new trivo::Crossover(host, rate, 32768.0));
  trivo::EditorUiState editorUi;
  ToggleDisplay display;
  trivo::SetupTargets targets{*crossover, editorUi, display};

  // Loaded while the host plays, as a user would.
  crossover->Start(kBlock);
  ProcessBlocks(*crossover, 1, 1);
  const trivo_fuzz::DesignPrint before = trivo_fuzz::PrintDesigns(crossover->settings());
  trivo::ApplySetupImage(*image, targets);
  host.CheckClosed();
  trivo_fuzz::CheckSettingsInRange(crossover->settings(), rate);

  if (editorUi.selectedPreset < 0 || editorUi.selectedPreset >= trivo::kPresetCount)
    trivo_fuzz::Fail("selected preset out of range");
  for (std::int32_t unit : editorUi.delayInMs)
    if (!IsBit(unit)) trivo_fuzz::Fail("delay unit not 0 or 1");
  const trivo::DisplayToggles& t = display.toggles;
  if (!IsBit(t.fft) || !IsBit(t.fill) || !IsBit(t.bandCurves) || !IsBit(t.totalCurve) ||
      !IsBit(t.show))
    trivo_fuzz::Fail("display toggle not 0 or 1");

  ProcessBlocks(*crossover, 4, 2);
  trivo_fuzz::HearChangedDesigns(*crossover, before, 3);
  crossover->Stop();
  host.CheckClosed();
  return 0;
}
