// One instance kept for the whole fuzzer process and brought back to the
// settings of a fresh one before each input: building an instance (with its
// editor and display) costs far more than running an input.
//
// Fresh means: stopped, the construction's block size and sample rate, the
// instance-wide settings of a new instance, and a stored state (every channel
// setting, the presets and the editor's and display's choices) byte for byte
// that of a new instance. When loading the fresh state cannot get there, the
// instance is built anew.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shell/plug_in.h"
#include "support/fuzz_host.h"

namespace trivo_fuzz {

class ReusedPlugIn {
 public:
  // The host's facts at this point are the construction's; the host must
  // outlive the instance.
  explicit ReusedPlugIn(FuzzHost& host);

  // The instance, reset as above; the host's facts and stored state too.
  trivo::PlugIn& Fresh();

 private:
  struct Facts {
    std::int32_t blockSize, sampleRate, integerWidth, inputPins, outputPins, pinSampleCount,
        pinFormatFlags;
  };
  struct InstanceSettings {
    std::int32_t bypass, mute, linkChannels, currentChannel, currentBand, fftFloorDb;
  };
  void Build();
  void RestoreHostFacts();
  std::vector<std::uint8_t> SavedState();
  bool TryReset();

  FuzzHost& host_;
  Facts facts_;
  std::unique_ptr<LoadedPlugIn> effect_;
  InstanceSettings freshSettings_{};
  std::vector<std::uint8_t> freshState_;
};

}  // namespace trivo_fuzz
