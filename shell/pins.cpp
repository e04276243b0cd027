// The instance's name, its pins' names and formats, and the block path.
#include <cstdio>
#include <cstring>

#include "shell/effect_name.h"
#include "shell/pin_blocks.h"
#include "shell/plug_in.h"

namespace trivo {
namespace {

constexpr std::int32_t kInputDirection = 0;
constexpr std::int32_t kOutputDirection = 1;

}  // namespace

void PlugIn::GetEffectName(char* text) { CopyEffectName(text); }

// Returns 1 in every case, even when text is null or the direction is unknown and nothing is
// written.
std::int32_t PlugIn::GetPinName(std::int32_t index, std::int32_t direction, char* text) {
  if (text == nullptr) return 1;
  if (direction == kInputDirection) {
    std::strcpy(text, index == 0 ? "Left Ch" : "Right Ch");
  } else if (direction == kOutputDirection) {
    // Pins 0-3 are the left channel's bands 1-4, pins 4-7 the right's.
    const std::int32_t band = index % kBandCount + 1;
    // Pin 6 gives band 6 % 4 + 1 = 3 and channel 6 / 4 = 1, hence "Right Ch Band [3]". The copy
    // into text is not bounded, so the host's buffer must have room for the name.
    const std::int32_t channel = index / kBandCount;
    char name[40];
    std::snprintf(name, sizeof name, channel == 0 ? "Left Ch Band [%d]" : "Right Ch Band [%d]",
                  static_cast<int>(band));
    std::strcpy(text, name);
  }
  return 1;
}

// Success returns the direction itself, so 0 is a good answer for inputs and only -1 means
// refusal. A null record merely asks whether the direction exists.
std::int32_t PlugIn::GetPinFormat(std::intptr_t, std::int32_t direction, kv::PinFormat* record) {
  if (direction != kInputDirection && direction != kOutputDirection) return -1;
  if (record != nullptr) {
    record->formatFlags = kv::kSampleFloat64;
    record->zeroByte = 0;
    record->sampleCount = blockSize_;
    record->capacity = blockSize_;
  }
  return direction;
}

std::int32_t PlugIn::Process(kv::PinBuffer** inputs, kv::PinBuffer** outputs, std::intptr_t) {
  SampleBlock inputBlocks[kInputPinCount];
  SampleBlock outputBlocks[kOutputPinCount];
  // The blocks hold nothing usable unless this succeeds, so the engine is skipped when no pin is
  // present; the host gets 1 either way.
  if (AdaptPins(inputs, outputs, inputBlocks, outputBlocks)) {
    crossover_.Process(inputBlocks, outputBlocks);
  }
  return 1;
}

}  // namespace trivo
