/*
 * Drives the effect's parameters as a host does, through untyped addresses, and checks both the
 * answers and the calls that reach the recorded host. Values that belong to a band go to the
 * channel and band chosen last through parameters 4 and 7, so those have to be set first. Changes
 * of pin format, block size and sample rate are tried with the host's log cleared beforehand, and
 * the log has to stay empty when a change is refused.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "setups/little_endian.h"
#include "support/loaded_effect.h"
#include "support/raw_layout.h"

namespace shell_test {
namespace {

class Parameters : public LoadedEffect {
 protected:
  // SetParameter gets an address without a type, so the helper has to match the index: 5, 8, 9 and
  // 10 are announced as 8-byte values and go through SetReal.
  void SetInt(std::int32_t index, std::int32_t v) { effect->SetParameter(index, &v, 0); }
  void SetReal(std::int32_t index, double v) { effect->SetParameter(index, &v, 0); }
};

std::vector<std::uint8_t> IntBytes(std::initializer_list<std::int32_t> values) {
  std::vector<std::uint8_t> out(values.size() * 4);
  std::uint8_t* at = out.data();
  for (std::int32_t v : values) {
    trivo::StoreInt32(at, v);
    at += 4;
  }
  return out;
}

std::vector<std::uint8_t> DoubleBytes(double v) {
  std::uint8_t b[8];
  trivo::StoreDouble(b, v);
  return std::vector<std::uint8_t>(b, b + 8);
}

constexpr std::uint8_t kGuard = 0xCD;
// Larger than the longest value, the 60-byte pin type, so 36 guard bytes remain behind even that
// one.
constexpr std::size_t kBufferBytes = 96;

TEST_F(Parameters, GetWritesExactlyTheValueOfEachIndex) {
  SetInt(1, 1);
  SetInt(3, 1);
  // Channel 2, and band 3 further down, are chosen before the band values, so those land in that
  // band. Parameter 12 is not set; it reads 3, the band pass value, for this middle band.
  SetInt(4, 2);
  SetReal(5, -2.5);
  SetInt(7, 3);
  SetReal(8, 4.5);
  SetReal(9, 4321);
  SetReal(10, 8000);
  SetInt(11, 1);
  SetInt(13, 6);
  SetInt(14, 1);
  SetInt(15, 77);
  SetInt(17, 1);
  SetInt(18, -90);
  const std::int32_t locks[3] = {1, 0, 0};  // joins bands 1 and 2 of channel 2
  effect->SetParameter(20, locks, 0);

  std::vector<std::uint8_t> pinType(kPinBytes, 0);
  trivo::StoreInt32(pinType.data() + kPinFlags, 2);
  trivo::StoreInt32(pinType.data() + kPinCount, 512);
  trivo::StoreInt32(pinType.data() + kPinCapacity, 512);

  struct Case {
    std::int32_t index;
    std::vector<std::uint8_t> bytes;  // empty: unknown, nothing written, result 0
  };
  const Case cases[] = {
      {0, pinType},
      {1, IntBytes({1})},
      {2, IntBytes({0})},
      {3, IntBytes({1})},
      {4, IntBytes({2})},
      {5, DoubleBytes(-2.5)},
      {6, IntBytes({0})},
      {7, IntBytes({3})},
      {8, DoubleBytes(4.5)},
      {9, DoubleBytes(4321)},
      {10, DoubleBytes(8000)},
      {11, IntBytes({1})},
      {12, IntBytes({3})},
      {13, IntBytes({6})},
      {14, IntBytes({1})},
      {15, IntBytes({77})},
      {17, IntBytes({1})},
      {18, IntBytes({-90})},
      {19, IntBytes({1})},
      {20, IntBytes({1, 0, 0})},
      {16, {}},
      {-1, {}},
      {21, {}},
      {1000, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "index " << c.index);
    std::vector<std::uint8_t> buffer(kBufferBytes, kGuard);
    const std::int32_t result = effect->GetParameter(c.index, buffer.data());
    EXPECT_EQ(result, c.bytes.empty() ? 0 : 1);
    EXPECT_EQ(std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + c.bytes.size()), c.bytes);
    // Starts right behind the value. For an unknown index that is byte 0, so the whole buffer must
    // still hold the guard.
    for (std::size_t i = c.bytes.size(); i < kBufferBytes; ++i) {
      ASSERT_EQ(buffer[i], kGuard) << "byte " << i << " written";
    }
  }
}

struct StepCase {
  std::intptr_t a;
  std::intptr_t b;
  std::int32_t index;
  // Only the sign counts: 5 raises the high frequency by the same 50 Hz as 1 does the low one, and
  // -3 lowers the gain by a single 0.5 dB. With 0 the result is 1 and v stays 0. A refused call
  // returns 0 and leaves v as it was.
  double v;
  double expected;  // v afterwards
  std::int32_t result;
};

TEST_F(Parameters, StepFromTheCurrentValue) {
  // Channel 1, band 2: low 1000 Hz, high 3000 Hz, gain 2 dB; master -0.4999999 dB.
  SetInt(7, 2);
  SetReal(9, 1000);
  SetReal(8, 2);
  // Chosen so that one step up ends at 1e-7, which must be rounded to 0, while the step down must
  // keep its digits, -0.9999999.
  SetReal(5, -0.4999999);
  const StepCase cases[] = {
      {2, 1, 9, -1, 950, 1},
      {2, 1, 9, 1, 1050, 1},
      {2, 1, 9, 0, 0, 1},
      {2, 1, 10, 5, 3050, 1},
      {2, 1, 8, -3, 1.5, 1},
      {2, 1, 5, 1, 0.0, 1},  // 1e-7 comes out as exactly 0
      {2, 1, 5, -1, -0.4999999 - 0.5, 1},
      {1, 1, 9, 1, 1, 0},
      {2, 0, 9, 1, 1, 0},
      {2, 1, 4, 1, 1, 0},
      {2, 1, 15, -1, -1, 0},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "a " << c.a << " b " << c.b << " index " << c.index << " v " << c.v);
    // A copy, since StepParameter takes the direction from v and writes the new value over it.
    double v = c.v;
    EXPECT_EQ(effect->StepParameter(c.a, c.b, c.index, &v), c.result);
    EXPECT_EQ(v, c.expected);
  }
  EXPECT_EQ(band(0, 1).lowFreq, 1000.0) << "stepping changes nothing";
  EXPECT_EQ(band(0, 1).gainDb, 2.0);
}

TEST_F(Parameters, PinFormatChangeBracketsEveryPin) {
  struct Case {
    std::int32_t flags;
    bool applies;
  };
  // Either of the bits 0x01 and 0x02 is enough, even beside another bit as in 0x22. Without them
  // the host is told nothing, yet the result is still 0.
  const Case cases[] = {{0x02, true}, {0x01, true}, {0x22, true}, {0x04, false}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags);
    kv::PinFormat record{};
    record.formatFlags = c.flags;
    record.sampleCount = 256;
    host.Clear();
    EXPECT_EQ(effect->PinFormatChanged(0, 0, &record), 0);
    if (!c.applies) {
      EXPECT_TRUE(host.calls.empty());
      continue;
    }
    EXPECT_EQ(host.Opcodes(),
              (std::vector<std::int32_t>{131, 129, 6, 6, 130, 7, 7, 7, 7, 7, 7, 7, 7, 132, 29}));
    // Both count up with the calls, so the pins must arrive in order from 0: two inputs, then
    // eight outputs. Each call hands on the address of the caller's record, not of a copy.
    int input = 0, output = 0;
    for (const HostCall& call : host.calls) {
      if (call.opcode == 6) {
        EXPECT_EQ(call.a, input++);
      }
      if (call.opcode == 7) {
        EXPECT_EQ(call.a, output++);
      }
      if (call.opcode == 6 || call.opcode == 7) {
        EXPECT_EQ(call.b, reinterpret_cast<std::intptr_t>(&record));
      }
      if (call.opcode == 29) {
        EXPECT_EQ(call.a, 0);
      }
    }
  }
  // Parameter 0 is the same change.
  kv::PinFormat record{};
  record.formatFlags = 0x02;
  host.Clear();
  effect->SetParameter(0, &record, 0);
  EXPECT_EQ(host.Notices(), std::vector<std::int32_t>{0});
}

// While running, the buffers follow the new count; the delay line and filter
// memories carry on.
TEST_F(Parameters, PinFormatChangeWhileRunningKeepsTheMemories) {
  SetInt(15, 100);  // left band 1: the impulse comes out 100 samples late
  host.pinSampleCount = 64;
  effect->Start();

  auto run = [&](std::vector<double> in) {
    const int n = static_cast<int>(in.size());
    std::vector<double> out(in.size(), -1.0);
    kv::PinBuffer inPin{in.data(), 0x02, 0, {}, n, n, {}};
    kv::PinBuffer outPin{out.data(), 0x02, 0, {}, n, n, {}};
    kv::PinBuffer* inputs[2] = {&inPin, &inPin};
    // The other seven entries are null; only left band 1 is looked at.
    kv::PinBuffer* outputs[8] = {&outPin};
    effect->Process(inputs, outputs, 0);
    return out;
  };
  std::vector<double> impulse(64, 0.0);
  impulse[0] = 1.0;
  EXPECT_EQ(run(impulse), std::vector<double>(64, 0.0)) << "still inside the delay";

  kv::PinFormat record{};
  record.formatFlags = 0x02;
  record.sampleCount = 128;
  effect->PinFormatChanged(0, 0, &record);
  const std::vector<double> out = run(std::vector<double>(128, 0.0));
  // The first block used up 64 of the 100 samples of delay, so 100 - 64 = 36 zeros remain, at 0 to
  // 35, and the impulse appears at 36. Had the change emptied the delay line, it would not arrive.
  for (int i = 0; i < 36; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], 0.0) << i;
  EXPECT_NE(out[36], 0.0) << "the delayed, filtered impulse arrives after the change";
  EXPECT_NE(out[127], -1.0) << "all 128 samples are written";
  effect->Stop();
}

TEST_F(Parameters, BlockSizeChangeOnlyWithFlagOneAndANewSize) {
  host.Clear();
  effect->BlockSizeChanged(1024, 0);
  effect->BlockSizeChanged(512, 1);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(effect->blockSize(), 512);

  // Unlike a pin format change, this sends the notice for parameter 0 alone, with no calls per
  // pin.
  effect->BlockSizeChanged(1024, 1);
  EXPECT_EQ(host.Opcodes(), std::vector<std::int32_t>{29});
  EXPECT_EQ(host.Notices(), std::vector<std::int32_t>{0});
  kv::PinFormat record{};
  effect->GetPinFormat(0, 0, &record);
  EXPECT_EQ(record.sampleCount, 1024);
}

TEST_F(Parameters, SampleRateChangeOnlyWithFlagOneAndANewRate) {
  host.Clear();
  effect->SampleRateChanged(32000, 0);
  effect->SampleRateChanged(48000, 1);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(effect->crossover().sampleRate(), 48000);

  effect->SampleRateChanged(32000, 1);
  EXPECT_EQ(effect->crossover().sampleRate(), 32000);
  // The top band may not reach above half the rate: 32000 / 2 = 16000, in both channels. Its low
  // edge, 15000, is still below that.
  EXPECT_EQ(band(0, 3).highFreq, 16000.0);
  EXPECT_EQ(band(1, 3).highFreq, 16000.0);
  EXPECT_EQ(band(0, 3).lowFreq, 15000.0);
}

}  // namespace
}  // namespace shell_test
