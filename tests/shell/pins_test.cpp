/*
 * Checks what the effect tells a host about its pins and how the host's pin arrays are taken in.
 * Most buffers are filled with a marker value before a call, so both what is written and what has
 * to stay untouched can be seen. AdaptPins is tested by itself on pin structures with gaps, and
 * Process is run through a whole instance with two inputs and eight outputs, four bands per
 * channel.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "shell/pin_blocks.h"
#include "support/loaded_effect.h"
#include "support/raw_layout.h"

namespace shell_test {
namespace {

struct PinNameCase {
  std::int32_t index;
  std::int32_t direction;
  const char* name;  // null: the buffer is left untouched
};

// An index past the last pin still gets a name. Output 9 is right because it is 4 or more, and its
// band comes from 9 % 4 = 1, so Band [2]; input 3 is right because it is not 0.
const PinNameCase kPinNames[] = {
    {0, 0, "Left Ch"},
    {1, 0, "Right Ch"},
    {3, 0, "Right Ch"},
    {0, 1, "Left Ch Band [1]"},
    {1, 1, "Left Ch Band [2]"},
    {2, 1, "Left Ch Band [3]"},
    {3, 1, "Left Ch Band [4]"},
    {4, 1, "Right Ch Band [1]"},
    {5, 1, "Right Ch Band [2]"},
    {6, 1, "Right Ch Band [3]"},
    {7, 1, "Right Ch Band [4]"},
    {9, 1, "Right Ch Band [2]"},
    {0, 2, nullptr},
    {5, -1, nullptr},
};

class Pins : public LoadedEffect {};

TEST_F(Pins, NamesForEveryIndexAndDirection) {
  for (const PinNameCase& c : kPinNames) {
    char text[64];
    std::memset(text, '#', sizeof text);
    text[63] = '\0';
    // The result is 1 even for a direction that has no name, so the marker text is the only sign
    // that nothing was written.
    EXPECT_EQ(effect->GetPinName(c.index, c.direction, text), 1);
    if (c.name != nullptr) {
      EXPECT_STREQ(text, c.name) << "index " << c.index << " direction " << c.direction;
    } else {
      EXPECT_EQ(std::string(text), std::string(63, '#')) << "direction " << c.direction;
    }
  }
}

TEST_F(Pins, EffectNameIsLimitedTo12Bytes) {
  char text[16];
  std::memset(text, 'x', sizeof text);
  effect->GetEffectName(text);
  EXPECT_STREQ(text, "4way TRIVO");
  // The name takes bytes 0 to 9 and its terminator byte 10. A zero at 11 shows that the rest of
  // the 12 bytes is filled, and the x at 12 that nothing goes beyond.
  EXPECT_EQ(text[11], '\0');
  EXPECT_EQ(text[12], 'x');
}

TEST_F(Pins, FormatAnswerByDirection) {
  host.blockSize = 333;
  // Loads the effect anew, so that it takes over the block size just set in the host.
  Reload();
  for (std::int32_t direction : {0, 1, 2}) {
    std::uint8_t raw[kPinBytes];
    std::memset(raw, 0xEE, sizeof raw);
    const std::int32_t result =
        effect->GetPinFormat(0, direction, reinterpret_cast<kv::PinFormat*>(raw));
    if (direction == 2) {
      EXPECT_EQ(result, -1);
      for (std::uint8_t byte : raw) EXPECT_EQ(byte, 0xEE);
      continue;
    }
    EXPECT_EQ(result, direction);
    EXPECT_EQ(Int32At(raw, kPinFlags), 2);
    EXPECT_EQ(raw[kPinZeroByte], 0);
    EXPECT_EQ(Int32At(raw, kPinCount), 333);
    EXPECT_EQ(Int32At(raw, kPinCapacity), 333);
    EXPECT_EQ(raw[kPinData], 0xEE) << "the data address is not the effect's to write";
    EXPECT_EQ(raw[kPinBytes - 1], 0xEE) << "the host part is not the effect's to write";
  }
}

TEST_F(Pins, CountsAreAskedOfTheHost) {
  // Neither number is the 2 or 8 used elsewhere, so a fixed answer would fail. The arguments 11
  // and 12 further down must have no influence.
  host.inputPins = 3;
  host.outputPins = 9;
  host.Clear();
  EXPECT_EQ(effect->HostInputCount(), 3);
  EXPECT_EQ(effect->HostOutputCount(), 9);
  EXPECT_EQ(effect->InputCount(11, 12), 3);
  EXPECT_EQ(effect->OutputCount(11, 12), 9);
  for (const HostCall& call : host.calls) {
    EXPECT_TRUE(call.opcode == 129 || call.opcode == 130) << call.opcode;
  }
}

// The host's pins become SampleBlocks; missing arrays or pins are blocks
// without data, counted like the first pin present.
TEST(AdaptPins, MissingPinsBecomeBlocksWithoutData) {
  double samples[4] = {};
  kv::PinBuffer left{};
  left.data = samples;
  left.formatFlags = 0x20;
  left.sampleCount = 4;
  kv::PinBuffer out5{};
  out5.data = samples;
  out5.formatFlags = 0x08;
  out5.sampleCount = 4;
  kv::PinBuffer* inputs[2] = {&left, nullptr};
  kv::PinBuffer* outputs[8] = {nullptr, nullptr, nullptr, nullptr,
                               nullptr, &out5,   nullptr, nullptr};

  trivo::SampleBlock in[2];
  trivo::SampleBlock out[8];
  ASSERT_TRUE(trivo::AdaptPins(inputs, outputs, in, out));
  EXPECT_EQ(in[0].data, samples);
  EXPECT_EQ(in[0].formatFlags, 0x20);
  EXPECT_EQ(in[1].data, nullptr);
  EXPECT_EQ(in[1].sampleCount, 4);
  EXPECT_EQ(out[5].data, samples);
  EXPECT_EQ(out[5].formatFlags, 0x08);
  for (int i : {0, 1, 2, 3, 4, 6, 7}) EXPECT_EQ(out[i].data, nullptr) << i;

  // Without any input pin the count comes from output 5. in[0] still held samples from the call
  // before, so the null also shows that old blocks are overwritten.
  ASSERT_TRUE(trivo::AdaptPins(nullptr, outputs, in, out));
  EXPECT_EQ(in[0].data, nullptr);
  EXPECT_EQ(in[0].sampleCount, 4);
  EXPECT_FALSE(trivo::AdaptPins(nullptr, nullptr, in, out));
  kv::PinBuffer* none[8] = {};
  EXPECT_FALSE(trivo::AdaptPins(none, none, in, out));
}

// A block through the instance: with bypass on, every band pin of a channel
// carries that channel's input unchanged.
TEST_F(Pins, ProcessCarriesBypassedInputToEveryBandPin) {
  constexpr int n = 64;
  host.pinSampleCount = n;
  effect->Start();
  const std::int32_t on = 1;
  effect->SetParameter(1, &on, 0);

  std::vector<double> left(n), right(n);
  // Left runs from -3 to 12.75 and right from 1000 down to 937, so they share no value and a
  // swapped channel is noticed. The values are exact in binary, so plain equality works.
  for (int i = 0; i < n; ++i) {
    left[i] = 0.25 * i - 3;
    right[i] = 1000.0 - i;
  }
  std::vector<std::vector<double>> outs(8, std::vector<double>(n, -99.0));
  kv::PinBuffer inPins[2] = {};
  kv::PinBuffer outPins[8] = {};
  kv::PinBuffer* inputs[2];
  kv::PinBuffer* outputs[8];
  inPins[0].data = left.data();
  inPins[1].data = right.data();
  for (int i = 0; i < 2; ++i) {
    inPins[i].formatFlags = 0x02;
    inPins[i].sampleCount = n;
    inputs[i] = &inPins[i];
  }
  for (int i = 0; i < 8; ++i) {
    outPins[i].data = outs[static_cast<std::size_t>(i)].data();
    outPins[i].formatFlags = 0x02;
    outPins[i].sampleCount = n;
    outputs[i] = &outPins[i];
  }
  EXPECT_EQ(effect->Process(inputs, outputs, 0), 1);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(outs[static_cast<std::size_t>(i)], i < 4 ? left : right) << "pin " << i;
  }

  // Missing arrays and pins are survived.
  EXPECT_EQ(effect->Process(nullptr, nullptr, 0), 1);
  // Bypass is still on, so pin 4 repeats the right input and shows directly what a missing pin is
  // read as.
  inputs[1] = nullptr;
  outputs[3] = nullptr;
  EXPECT_EQ(effect->Process(inputs, outputs, 0), 1);
  EXPECT_EQ(outs[4], std::vector<double>(n, 0.0)) << "a missing right input reads as zeros";
  effect->Stop();
}

}  // namespace
}  // namespace shell_test
