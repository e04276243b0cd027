// Rendering through the fake effect, whose output pin o is input o / 4 times
// (o % 4 + 1) / 8: every pin format delivers exactly that for values that all
// formats represent, blocks never exceed what the effect was prepared for,
// and the last block is partial.
#include <gtest/gtest.h>

#include "host/render.h"
#include "support/host_test_support.h"
#include "tests/host/fake_effect/fake_protocol.h"

namespace trivo {
namespace {

std::int32_t Seen(HostSession& session, std::int32_t what) {
  std::int32_t value = -1;
  session.GetParameter(what, &value);
  return value;
}

TEST(Render, EveryPinFormatCarriesTheSamplesExactly) {
  const PinSampleFormat formats[] = {PinSampleFormat::kFloat64, PinSampleFormat::kFloat32,
                                     PinSampleFormat::kInt32, PinSampleFormat::kInt16,
                                     PinSampleFormat::kInt8};
  const StereoSignal input = testing::StepSignal(1037);
  for (PinSampleFormat format : formats) {
    SessionConfig config;
    config.blockSize = 100;
    config.pinFormat = format;
    auto fake = testing::OpenFake(config);
    std::array<std::vector<double>, 8> outputs;
    std::string error;
    double lastProgress = 0;
    ASSERT_TRUE(RenderSignal(*fake.session, input, &outputs,
                             [&lastProgress](double f) { lastProgress = f; }, &error))
        << error;
    EXPECT_EQ(lastProgress, 1.0);
    EXPECT_FALSE(fake.session->running());
    EXPECT_EQ(Seen(*fake.session, fake::kStartBlockLength), 100);
    EXPECT_EQ(Seen(*fake.session, fake::kOversizedBlocks), 0);
    EXPECT_EQ(Seen(*fake.session, fake::kProcessCalls), 11);  // 10 full blocks and 37
    for (int o = 0; o < 8; ++o) {
      const std::vector<double>& source = o < 4 ? input.left : input.right;
      ASSERT_EQ(outputs[o].size(), source.size());
      for (std::size_t i = 0; i < source.size(); ++i) {
        ASSERT_EQ(outputs[o][i], source[i] * fake::OutputFactor(o))
            << PinFormatName(format) << " pin " << o << " sample " << i;
      }
    }
  }
}

TEST(Render, PinFormatChangesFromTheEffectAreFollowed) {
  SessionConfig config;
  config.blockSize = 64;
  auto fake = testing::OpenFake(config);
  HostSession& s = *fake.session;
  // The effect changes every pin to 16-bit integers while not running.
  kv::PinFormat s16 = {};
  s16.formatFlags = kv::kSampleInt16 | 0x01;
  s16.sampleCount = 64;
  s.SetParameter(fake::kPinType, &s16);
  EXPECT_EQ(s.inputFormat(0), PinSampleFormat::kInt16);
  EXPECT_EQ(s.outputFormat(5), PinSampleFormat::kInt16);
  EXPECT_EQ(s.changedParameters(), std::vector<std::int32_t>({0}));

  // While running, a change to a shorter count limits the blocks.
  s.Start();
  EXPECT_EQ(s.effectBlockLength(), 64);
  s16.sampleCount = 40;
  s.SetParameter(fake::kPinType, &s16);
  EXPECT_EQ(s.effectBlockLength(), 40);
  s.Stop();

  // Rendering starts again: the host reports its own block size once more.
  std::array<std::vector<double>, 8> outputs;
  std::string error;
  const StereoSignal input = testing::StepSignal(200);
  ASSERT_TRUE(RenderSignal(s, input, &outputs, nullptr, &error)) << error;
  EXPECT_EQ(Seen(s, fake::kOversizedBlocks), 0);
  EXPECT_EQ(outputs[6][3], input.right[3] * fake::OutputFactor(6));
}

}  // namespace
}  // namespace trivo
