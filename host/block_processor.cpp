#include "host/block_processor.h"

#include <algorithm>

#include "host/pin_conversion.h"

namespace trivo {

BlockProcessor::~BlockProcessor() { Stop(); }

bool BlockProcessor::Start(std::string* error) {
  if (session_.inputPins() != kBlockInputs || session_.outputPins() != kBlockOutputs) {
    *error = "the effect has " + std::to_string(session_.inputPins()) + " inputs and " +
             std::to_string(session_.outputPins()) + " outputs; processing needs 2 and 8";
    return false;
  }
  session_.Start();
  started_ = true;
  capacity_ = std::max(session_.config().blockSize, session_.effectBlockLength());
  auto prepare = [this](PinStorage& pin) {
    pin.memory.assign(static_cast<std::size_t>(capacity_), 0.0);
    pin.record = {};
    pin.record.data = pin.memory.data();
    pin.record.capacity = capacity_;
  };
  for (int i = 0; i < kBlockInputs; ++i) {
    prepare(in_[i]);
    inPointers_[i] = &in_[i].record;
  }
  for (int o = 0; o < kBlockOutputs; ++o) {
    prepare(out_[o]);
    outPointers_[o] = &out_[o].record;
  }
  return true;
}

void BlockProcessor::Stop() {
  if (!started_) return;
  session_.Stop();
  started_ = false;
}

std::int32_t BlockProcessor::NextBlockLimit() const {
  if (!started_) return 0;
  // The effect's buffers are as long as the count it was last given.
  return std::min({session_.config().blockSize, session_.effectBlockLength(), capacity_});
}

bool BlockProcessor::ProcessBlock(const double* left, const double* right, std::int32_t count,
                                  const std::array<double*, kBlockOutputs>* outputs,
                                  std::string* error) {
  const std::int32_t limit = NextBlockLimit();
  if (limit <= 0) {
    *error = started_ ? "the effect was prepared for blocks of " +
                            std::to_string(session_.effectBlockLength()) + " samples"
                      : "the effect is not started";
    return false;
  }
  if (count < 1 || count > limit) {
    *error = "a block of " + std::to_string(count) + " samples does not fit the effect's " +
             std::to_string(limit);
    return false;
  }
  const double* sources[kBlockInputs] = {left, right};
  PinSampleFormat outFormats[kBlockOutputs];
  for (int i = 0; i < kBlockInputs; ++i) {
    const PinSampleFormat format = session_.inputFormat(i);
    in_[i].record.formatFlags = PinFormatFlag(format);
    in_[i].record.sampleCount = count;
    ToPin(sources[i], count, format, in_[i].record.data);
  }
  for (int o = 0; o < kBlockOutputs; ++o) {
    outFormats[o] = session_.outputFormat(o);
    out_[o].record.formatFlags = PinFormatFlag(outFormats[o]);
    out_[o].record.sampleCount = count;
    std::fill(out_[o].memory.begin(), out_[o].memory.end(), 0.0);
  }
  if (!session_.Process(inPointers_.data(), outPointers_.data())) {
    *error = "Process could not run: a critical change is still open";
    return false;
  }
  if (outputs != nullptr) {
    for (int o = 0; o < kBlockOutputs; ++o) {
      FromPin(out_[o].memory.data(), count, outFormats[o], (*outputs)[o]);
    }
  }
  return true;
}

}  // namespace trivo
