// Blocks as a host may hand them over: per pin a format (any flags), a
// sample count (negative, zero, shorter or longer than the block), a null
// pin, a pin without data, null pin arrays, and sample bytes from the input.
// Nothing may be read or written past a pin's count or the block length,
// and finite input of moderate size (since Start) gives finite output within
// 100 times the input's peak; bands given other shapes are first heard on
// 2 s of noise.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/sample_block.h"
#include "support/band_hearing.h"
#include "support/fuzz_host.h"
#include "support/pin_set.h"
#include "support/reused_plug_in.h"
#include "support/settings_ranges.h"

namespace {

std::int32_t TakeFlags(FuzzedDataProvider& in) {
  constexpr std::int32_t kKnown[] = {trivo::kSampleFloat64, trivo::kSampleInt32,
                                     trivo::kSampleInt16,   trivo::kSampleInt8,
                                     trivo::kSampleFloat32, trivo::kSample8Byte};
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return in.ConsumeIntegral<std::int32_t>();
    case 1:
      return in.ConsumeIntegral<std::uint8_t>();
    default:
      return in.PickValueInArray(kKnown);
  }
}

std::int32_t TakeCount(FuzzedDataProvider& in, int blockLength) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return in.ConsumeIntegralInRange(-blockLength - 2, -1);
    case 1:
      return in.ConsumeIntegralInRange(blockLength + 1, 3 * blockLength + 3);
    case 2:
      return blockLength;
    default:
      return in.ConsumeIntegralInRange(0, blockLength);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static trivo_fuzz::FuzzHost host;
  static trivo_fuzz::ReusedPlugIn reused(host);
  trivo::PlugIn* effect = &reused.Fresh();
  FuzzedDataProvider in(data, size);
  const int blockLength = in.ConsumeIntegralInRange(1, 1024);
  host.pinSampleCount = blockLength;
  effect->BlockSizeChanged(blockLength, 1);
  const trivo_fuzz::DesignPrint before = trivo_fuzz::PrintDesigns(effect->crossover().settings());
  if (in.ConsumeIntegralInRange(0, 15) == 0) {
    // Now and then bands of other shapes than the defaults (rarely: every
    // change of shape recomputes the display's response, and the next input
    // has to load the fresh state again), values outside the lists included.
    for (int band = 1; band <= 4; ++band) {
      const std::int32_t values[4] = {band, in.ConsumeIntegralInRange(-1, 3),
                                      in.ConsumeIntegralInRange(0, 5),
                                      in.ConsumeIntegralInRange(-2, 12)};
      effect->SetParameter(7, &values[0], 0);
      effect->SetParameter(11, &values[1], 0);
      effect->SetParameter(12, &values[2], 0);
      effect->SetParameter(13, &values[3], 0);
    }
    trivo_fuzz::CheckSettingsInRange(effect->crossover().settings(), host.sampleRate);
    trivo_fuzz::HearChangedDesigns(*effect, before, 17);
  }
  effect->Start();
  bool allFinite = true;
  double inputPeak = 0;

  for (int block = 0; block < 8 && in.remaining_bytes() > 0; ++block) {
    trivo_fuzz::PinSet pins;
    for (int p = 0; p < trivo_fuzz::kAllPins; ++p) {
      const bool present = in.ConsumeIntegralInRange(0, 15) != 0;
      const bool hasData = in.ConsumeIntegralInRange(0, 15) != 0;
      const std::int32_t flags = TakeFlags(in);
      pins.Configure(p, present, hasData, flags, TakeCount(in, blockLength));
    }
    pins.SetArraysNull(in.ConsumeIntegralInRange(0, 31) == 0,
                       in.ConsumeIntegralInRange(0, 31) == 0);
    if (in.ConsumeBool()) {
      pins.FillInputsFinite(in.ConsumeIntegral<std::uint32_t>());
    } else {
      const std::vector<std::uint8_t> bytes =
          in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(0, 256));
      for (int p = 0; p < trivo_fuzz::kInputPins; ++p)
        pins.FillInput(p, bytes.data(), bytes.size());
    }
    allFinite = allFinite && pins.InputsModerate(blockLength);
    inputPeak = std::fmax(inputPeak, pins.InputPeak());
    host.CheckMayProcess();
    if (effect->Process(pins.inputs(), pins.outputs(), 0) != 1)
      trivo_fuzz::Fail("Process gave not 1");
    pins.CheckOutputs(blockLength, allFinite, trivo_fuzz::kPeakRatio * inputPeak);
    host.CheckBracketsClosed();
  }
  effect->Stop();
  trivo_fuzz::CheckSettingsInRange(effect->crossover().settings(), host.sampleRate);
  return 0;
}
