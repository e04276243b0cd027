// A sequence of host calls decoded from the input against one instance:
// SetParameter (indices around 0..20, arbitrary bytes at the value address,
// or none), StepParameter, PinFormatChanged, SampleRateChanged,
// BlockSizeChanged, Start, Stop and Process, with the host's block size and
// pin count changing in between. After every call the brackets are closed
// and every setting is within its range; Process of finite, moderate input gives
// finite output within 100 times the input's peak while the sample rate is
// one a host uses (8 kHz..768 kHz), and 2 s of noise through the bands at the
// end when a design changed.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/sample_block.h"
#include "support/band_hearing.h"
#include "support/fuzz_host.h"
#include "support/pin_set.h"
#include "support/reused_plug_in.h"
#include "support/settings_ranges.h"

namespace {

enum Call : int {
  kSetParameter,
  kSetParameterNull,
  kStepParameter,
  kPinFormatChanged,
  kSampleRateChanged,
  kBlockSizeChanged,
  kHostBlockChanges,
  kStart,
  kStop,
  kProcess,
  kCallCount
};

// Bytes at a value address: as many as the widest value (a pin format
// record), the input's bytes first and zeros after them.
struct ValueBytes {
  alignas(8) std::uint8_t bytes[sizeof(kv::PinFormat) + 8] = {};
};

ValueBytes TakeValue(FuzzedDataProvider& in) {
  ValueBytes v;
  const std::vector<std::uint8_t> taken =
      in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange<std::size_t>(0, sizeof v.bytes));
  if (!taken.empty()) std::memcpy(v.bytes, taken.data(), taken.size());
  return v;
}

bool UsualRate(int rate) { return rate >= 8000 && rate <= 768000; }

// A pin format record from the input. Its sample count sizes the block
// buffers of a running instance; it is kept to block sizes a host uses so
// that the fuzzer's memory limit is not what it finds.
kv::PinFormat* TakePinFormat(ValueBytes& v) {
  auto* record = reinterpret_cast<kv::PinFormat*>(v.bytes);
  if (record->sampleCount > 4096 || record->sampleCount < -8) record->sampleCount %= 4096;
  return record;
}

// What the processing path was given since the last Start, and the block
// length its buffers have.
struct RunState {
  int blockLength = 0;     // 0 while stopped or without buffers
  bool allFinite = false;  // moderate input at a usual rate in every block since Start
  double inputPeak = 0;    // of every input block since Start
};

void ProcessOnce(FuzzedDataProvider& in, trivo::PlugIn& effect, trivo_fuzz::FuzzHost& host,
                 RunState& run) {
  trivo_fuzz::PinSet pins;
  const std::int32_t count = host.pinSampleCount;
  for (int p = 0; p < trivo_fuzz::kAllPins; ++p)
    pins.Configure(p, true, true, trivo::kSampleFloat64, count);
  if (in.ConsumeBool()) {
    pins.FillInputsFinite(in.ConsumeIntegral<std::uint32_t>());
  } else {
    const std::vector<std::uint8_t> bytes = in.ConsumeBytes<std::uint8_t>(64);
    for (int p = 0; p < trivo_fuzz::kInputPins; ++p) pins.FillInput(p, bytes.data(), bytes.size());
  }
  run.allFinite = run.allFinite && pins.InputsModerate(run.blockLength) &&
                  UsualRate(effect.crossover().sampleRate());
  run.inputPeak = std::fmax(run.inputPeak, pins.InputPeak());
  host.CheckMayProcess();
  effect.Process(pins.inputs(), pins.outputs(), 0);
  pins.CheckOutputs(run.blockLength, run.allFinite, trivo_fuzz::kPeakRatio * run.inputPeak);
}

void AfterPinFormat(const kv::PinFormat& record, const trivo::PlugIn& effect, RunState& run) {
  if ((record.formatFlags & 0x03) != 0 && effect.crossover().running())
    run.blockLength = record.sampleCount > 0 ? record.sampleCount : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static trivo_fuzz::FuzzHost host;
  static trivo_fuzz::ReusedPlugIn reused(host);
  trivo::PlugIn* effect = &reused.Fresh();
  FuzzedDataProvider in(data, size);
  host.pinSampleCount = in.ConsumeIntegralInRange<std::int32_t>(-4, 2048);
  effect->BlockSizeChanged(host.pinSampleCount, 1);
  RunState run;
  const trivo_fuzz::DesignPrint before = trivo_fuzz::PrintDesigns(effect->crossover().settings());

  for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
    switch (in.ConsumeIntegralInRange<int>(0, kCallCount - 1)) {
      case kSetParameter: {
        const std::int32_t index = in.ConsumeIntegralInRange<std::int32_t>(-2, 22);
        ValueBytes v = TakeValue(in);
        if (index == 0) TakePinFormat(v);
        effect->SetParameter(index, v.bytes, 0);
        if (index == 0) AfterPinFormat(*reinterpret_cast<kv::PinFormat*>(v.bytes), *effect, run);
        break;
      }
      case kSetParameterNull:
        effect->SetParameter(in.ConsumeIntegralInRange<std::int32_t>(-2, 22), nullptr, 0);
        break;
      case kStepParameter: {
        const std::intptr_t a = in.ConsumeBool() ? 2 : in.ConsumeIntegral<std::int8_t>();
        const std::intptr_t b = in.ConsumeBool() ? 1 : in.ConsumeIntegral<std::int8_t>();
        const std::int32_t index = in.ConsumeIntegralInRange<std::int32_t>(-2, 22);
        double value = in.ConsumeFloatingPoint<double>();
        effect->StepParameter(a, b, index, in.ConsumeBool() ? &value : nullptr);
        break;
      }
      case kPinFormatChanged: {
        ValueBytes v = TakeValue(in);
        kv::PinFormat* record = TakePinFormat(v);
        effect->PinFormatChanged(0, 0, record);
        AfterPinFormat(*record, *effect, run);
        break;
      }
      case kSampleRateChanged:
        effect->SampleRateChanged(in.ConsumeBool() ? in.ConsumeIntegral<std::int32_t>()
                                                   : in.ConsumeIntegralInRange(8000, 768000),
                                  in.ConsumeBool() ? 1 : in.ConsumeIntegral<std::int32_t>());
        break;
      case kBlockSizeChanged:
        effect->BlockSizeChanged(in.ConsumeIntegral<std::int32_t>(),
                                 in.ConsumeBool() ? 1 : in.ConsumeIntegral<std::int32_t>());
        break;
      case kHostBlockChanges:
        // What the host reports next (opcode 8); the blocks it hands over follow it.
        host.pinSampleCount = in.ConsumeIntegralInRange<std::int32_t>(-4, 2048);
        break;
      case kStart:
        effect->Start();
        run.blockLength = host.pinSampleCount > 0 ? host.pinSampleCount : 0;
        run.allFinite = true;
        run.inputPeak = 0;
        break;
      case kStop:
        effect->Stop();
        run.blockLength = 0;
        break;
      case kProcess:
        ProcessOnce(in, *effect, host, run);
        break;
      default:
        break;
    }
    host.CheckBracketsClosed();
    trivo_fuzz::CheckSettingsInRange(effect->crossover().settings(),
                                     effect->crossover().sampleRate());
  }
  // A rate no host uses (below 8 kHz, above 768 kHz) is not heard.
  if (UsualRate(effect->crossover().sampleRate()))
    trivo_fuzz::HearChangedDesigns(*effect, before, 5);
  host.CheckBracketsClosed();
  return 0;
}
