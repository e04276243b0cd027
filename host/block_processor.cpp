/*
 * Runs stereo blocks through the effect: Run checks the count, loads the pins and calls Process,
 * and the three ProcessBlock variants differ only in how they take the eight outputs off the pins.
 * A block is refused until Start has succeeded, and the destructor stops what is still running.
 * The pins and the scratch vector are reused from block to block, so two blocks must not run on
 * one object at once.
 */
#include "host/block_processor.h"

#include <algorithm>

#include "host/pin_conversion.h"
#include "host/stream_copy.h"

namespace trivo {

BlockProcessor::~BlockProcessor() { Stop(); }

bool BlockProcessor::Start(std::string* error) {
  // This comes before the session starts, so a refused effect leaves started_ false and Stop has
  // nothing to undo.
  if (!HasBlockPins(session_, error)) return false;
  session_.Start();
  started_ = true;
  // The larger length sizes the pins, while NextBlockLimit takes the smallest: a block size of 512
  // and an effect length of 1024 give room for 1024 but a limit of 512.
  capacity_ = std::max(session_.config().blockSize, session_.effectBlockLength());
  pins_.Size(capacity_);
  normalised_.assign(static_cast<std::size_t>(capacity_), 0.0);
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
  if (!Run(left, right, count, error)) return false;
  if (outputs != nullptr) {
    for (int o = 0; o < kBlockOutputs; ++o) pins_.Read(o, count, (*outputs)[o]);
  }
  return true;
}

bool BlockProcessor::ProcessBlockAtPinScale(const double* left, const double* right,
                                            std::int32_t count,
                                            const std::array<double*, kBlockOutputs>& outputs,
                                            std::string* error) {
  if (!Run(left, right, count, error)) return false;
  for (int o = 0; o < kBlockOutputs; ++o) {
    double* out = outputs[o];
    // A 64-bit float pin already holds this scale, so its samples are copied unchanged; Read
    // normalises the others, which are therefore multiplied back up.
    if (pins_.outputFormat(o) == PinSampleFormat::kFloat64) {
      StreamCopy(static_cast<const double*>(pins_.outputSamples(o)), static_cast<std::size_t>(count), out);
      continue;
    }
    pins_.Read(o, count, out);
    for (std::int32_t i = 0; i < count; ++i) out[i] *= kFloatPinFullScale;
  }
  return true;
}

bool BlockProcessor::ProcessBlockAsFloats(const double* left, const double* right,
                                          std::int32_t count,
                                          const std::array<float*, kBlockOutputs>& outputs,
                                          std::string* error) {
  if (!Run(left, right, count, error)) return false;
  const auto n = static_cast<std::size_t>(count);
  for (int o = 0; o < kBlockOutputs; ++o) {
    if (pins_.outputFormat(o) == PinSampleFormat::kFloat64) {
      // The factor normalises during the cast, which saves a pass through normalised_. The samples
      // Read delivers below are normalised already and take 1.0.
      StreamToFloats(static_cast<const double*>(pins_.outputSamples(o)), n, 1.0 / kFloatPinFullScale,
                     outputs[o]);
      continue;
    }
    pins_.Read(o, count, normalised_.data());
    StreamToFloats(normalised_.data(), n, 1.0, outputs[o]);
  }
  return true;
}

bool BlockProcessor::Run(const double* left, const double* right, std::int32_t count,
                         std::string* error) {
  const std::int32_t limit = NextBlockLimit();
  // A limit of zero or less has two causes, told apart by started_ in the message.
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
  pins_.Load(session_, sources, count);
  if (!session_.Process(pins_.inputs(), pins_.outputs())) {
    *error = "Process could not run: a critical change is still open";
    return false;
  }
  return true;
}

}  // namespace trivo
