/*
 * Wraps the host's pins as engine sample blocks without copying samples: each block borrows its
 * pin's data pointer and is valid only as long as the host's buffer. The first pin found, inputs
 * before outputs, lends its sample count to the missing ones.
 */
#include "shell/pin_blocks.h"

namespace trivo {
namespace {

constexpr int kInputs = 2;
constexpr int kOutputs = 8;

const kv::PinBuffer* PinAt(kv::PinBuffer* const* pins, int i) {
  return pins != nullptr ? pins[i] : nullptr;
}

const kv::PinBuffer* FirstPresent(kv::PinBuffer* const* inputs, kv::PinBuffer* const* outputs) {
  for (int i = 0; i < kInputs; ++i) {
    if (const kv::PinBuffer* pin = PinAt(inputs, i)) return pin;
  }
  for (int i = 0; i < kOutputs; ++i) {
    if (const kv::PinBuffer* pin = PinAt(outputs, i)) return pin;
  }
  return nullptr;
}

SampleBlock Adapt(const kv::PinBuffer* pin, std::int32_t countWhenMissing) {
  // If output 3 alone is present with 512 samples, the other nine blocks get no data and a count
  // of 512.
  if (pin == nullptr) return SampleBlock{nullptr, 0, countWhenMissing};
  return SampleBlock{pin->data, pin->formatFlags, pin->sampleCount};
}

}  // namespace

bool AdaptPins(kv::PinBuffer* const* inputs, kv::PinBuffer* const* outputs,
               SampleBlock inputBlocks[2], SampleBlock outputBlocks[8]) {
  const kv::PinBuffer* reference = FirstPresent(inputs, outputs);
  // The block arrays are still unwritten here, so a caller must not read them after false.
  if (reference == nullptr) return false;
  const std::int32_t count = reference->sampleCount;
  for (int i = 0; i < kInputs; ++i) inputBlocks[i] = Adapt(PinAt(inputs, i), count);
  for (int i = 0; i < kOutputs; ++i) outputBlocks[i] = Adapt(PinAt(outputs, i), count);
  return true;
}

}  // namespace trivo
