#include "host/render.h"

#include <algorithm>
#include <cstring>

#include "host/pin_conversion.h"

namespace trivo {
namespace {

constexpr int kInputs = 2;
constexpr int kOutputs = 8;

// One pin's record and its sample memory, sized for the largest sample.
struct PinStorage {
  kv::PinBuffer record = {};
  std::vector<double> memory;  // doubles keep every format aligned

  void Prepare(std::int32_t capacity) {
    memory.assign(static_cast<std::size_t>(capacity), 0.0);
    record.data = memory.data();
    record.capacity = capacity;
  }
};

}  // namespace

bool RenderSignal(HostSession& session, const StereoSignal& input,
                  std::array<std::vector<double>, 8>* outputs, const RenderProgress& progress,
                  std::string* error) {
  if (session.inputPins() != kInputs || session.outputPins() != kOutputs) {
    *error = "the effect has " + std::to_string(session.inputPins()) + " inputs and " +
             std::to_string(session.outputPins()) + " outputs; rendering needs 2 and 8";
    return false;
  }
  const std::size_t total = input.left.size();
  session.Start();
  const std::int32_t capacity = std::max(session.config().blockSize, session.effectBlockLength());
  std::array<PinStorage, kInputs> in;
  std::array<PinStorage, kOutputs> out;
  kv::PinBuffer* inPointers[kInputs];
  kv::PinBuffer* outPointers[kOutputs];
  for (int i = 0; i < kInputs; ++i) {
    in[i].Prepare(capacity);
    inPointers[i] = &in[i].record;
  }
  for (int o = 0; o < kOutputs; ++o) {
    out[o].Prepare(capacity);
    outPointers[o] = &out[o].record;
    (*outputs)[o].assign(total, 0.0);
  }
  const std::vector<double>* sources[kInputs] = {&input.left, &input.right};
  std::vector<double> block(static_cast<std::size_t>(capacity));

  std::size_t position = 0;
  while (position < total) {
    // The effect's buffers are as long as the count it was last given; a
    // block never carries more.
    const std::int32_t limit = std::min(session.config().blockSize, session.effectBlockLength());
    if (limit <= 0) {
      session.Stop();
      *error = "the effect was prepared for blocks of " +
               std::to_string(session.effectBlockLength()) + " samples";
      return false;
    }
    const auto count = static_cast<std::int32_t>(std::min<std::size_t>(limit, total - position));
    PinSampleFormat outFormats[kOutputs];
    for (int i = 0; i < kInputs; ++i) {
      const PinSampleFormat format = session.inputFormat(i);
      in[i].record.formatFlags = PinFormatFlag(format);
      in[i].record.sampleCount = count;
      ToPin(sources[i]->data() + position, count, format, in[i].record.data);
    }
    for (int o = 0; o < kOutputs; ++o) {
      outFormats[o] = session.outputFormat(o);
      out[o].record.formatFlags = PinFormatFlag(outFormats[o]);
      out[o].record.sampleCount = count;
      std::fill(out[o].memory.begin(), out[o].memory.end(), 0.0);
    }
    if (!session.Process(inPointers, outPointers)) {
      session.Stop();
      *error = "Process could not run: a critical change is still open";
      return false;
    }
    for (int o = 0; o < kOutputs; ++o) {
      FromPin(out[o].memory.data(), count, outFormats[o], block.data());
      std::copy(block.begin(), block.begin() + count, (*outputs)[o].begin() + position);
    }
    position += static_cast<std::size_t>(count);
    if (progress) progress(static_cast<double>(position) / static_cast<double>(total));
  }
  session.Stop();
  return true;
}

}  // namespace trivo
