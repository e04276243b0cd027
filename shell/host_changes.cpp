// The host's changes of pin format, sampling rate and block size.
#include "shell/parameter_records.h"
#include "shell/plug_in.h"

namespace trivo {
namespace {

// A record that names none of these leaves the pins as they are.
constexpr std::int32_t kPinFormatApplies = 0x01 | 0x02;

}  // namespace

std::int32_t PlugIn::PinFormatChanged(std::intptr_t, std::intptr_t, kv::PinFormat* record) {
  if (record != nullptr) ApplyPinFormat(*record);
  return 0;
}

void PlugIn::ApplyPinFormat(const kv::PinFormat& record) {
  if ((record.formatFlags & kPinFormatApplies) == 0) return;
  // Every pin gets the same record, the one the host passed.
  const std::intptr_t address = reinterpret_cast<std::intptr_t>(&record);
  {
    CriticalChange bracket(hostPort_);
    const std::int32_t inputs = HostInputCount();
    for (std::int32_t i = 0; i < inputs; ++i) Call(kv::kHostSetInputFormat, i, address);
    const std::int32_t outputs = HostOutputCount();
    for (std::int32_t i = 0; i < outputs; ++i) Call(kv::kHostSetOutputFormat, i, address);
    if (crossover_.running()) crossover_.ResizeBlockBuffers(record.sampleCount);
  }
  hostPort_.ParameterChanged(kParamPinType);
}

void PlugIn::SampleRateChanged(std::int32_t rate, std::int32_t flag) {
  if (flag != 1 || rate == crossover_.sampleRate()) return;
  // The editor first: a delay it shows in milliseconds keeps its time (an
  // editor not yet built takes the rate when it is).
  if (editor_) editor_->UpdateSampleRate(static_cast<double>(rate));
  crossover_.ChangeSampleRate(rate);
}

void PlugIn::BlockSizeChanged(std::int32_t size, std::int32_t flag) {
  if (flag != 1 || size == blockSize_) return;
  blockSize_ = size;
  hostPort_.ParameterChanged(kParamPinType);
}

}  // namespace trivo
