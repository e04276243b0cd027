// Rendering through the fake effect (output pin o is input o / 4 times
// (o % 4 + 1) / 8) straight into the band file writer, where 64-bit float
// pins have their samples copied into the writer's batch as the effect made
// them and other pins are scaled into it: every band file holds exactly input times factor, for
// every pin format and file format, for blocks that do and do not divide the
// batch, across several batches, and when the pins change format mid-render.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/band_file_writer.h"
#include "host/render.h"
#include "support/host_test_support.h"
#include "tests/host/fake_effect/fake_protocol.h"

namespace trivo {
namespace {

// Renders the input into DIR; with switchAt > 0 the effect turns every pin
// to 16-bit integers (and 40-sample blocks) once that many frames are done.
void RenderInto(const std::string& directory, const StereoSignal& input, PinSampleFormat pins,
                OutputSampleFormat file, std::int32_t block, std::int64_t switchAt) {
  SessionConfig config;
  config.blockSize = block;
  config.pinFormat = pins;
  auto fake = testing::OpenFake(config);
  BandFileWriter writer;
  std::string error;
  ASSERT_TRUE(writer.OpenDirectory(directory, input.sampleRate, file, &error)) << error;
  MemorySignalSource source(input);
  RenderControl control;
  bool switched = false;
  control.progress = [&](std::int64_t frames) {
    if (switchAt <= 0 || switched || frames < switchAt) return;
    kv::PinFormat s16 = {};
    s16.formatFlags = kv::kSampleInt16 | 0x01;
    s16.sampleCount = 40;
    fake.session->SetParameter(fake::kPinType, &s16);
    switched = true;
  };
  ASSERT_TRUE(RenderStream(*fake.session, source, writer, control, &error)) << error;
  ASSERT_TRUE(writer.Commit(&error)) << error;
  if (switchAt > 0) {
    EXPECT_TRUE(switched);
    EXPECT_EQ(fake.session->outputFormat(0), PinSampleFormat::kInt16);
  }
  for (int o = 0; o < kBandOutputs; ++o) {
    int rate = 0, channels = 0;
    const std::vector<double> samples =
        testing::ReadSound(directory + "/" + BandFileName(o), &rate, &channels);
    const std::vector<double>& source = o < 4 ? input.left : input.right;
    ASSERT_EQ(samples.size(), source.size()) << o;
    for (std::size_t i = 0; i < source.size(); ++i) {
      ASSERT_EQ(samples[i], source[i] * fake::OutputFactor(o)) << "pin " << o << " frame " << i;
    }
  }
}

TEST(RenderToBandFiles, EveryPinAndFileFormatHoldsTheSamplesExactly) {
  const StereoSignal input = testing::StepSignal(3 * 32768 + 777);
  const PinSampleFormat pins[] = {PinSampleFormat::kFloat64, PinSampleFormat::kFloat32,
                                  PinSampleFormat::kInt16};
  const OutputSampleFormat files[] = {OutputSampleFormat::kFloat64, OutputSampleFormat::kFloat32,
                                      OutputSampleFormat::kInt32,   OutputSampleFormat::kInt24,
                                      OutputSampleFormat::kInt16,   OutputSampleFormat::kUInt8};
  int k = 0;
  for (PinSampleFormat pin : pins) {
    for (OutputSampleFormat file : files) {
      for (std::int32_t block : {100, 512}) {
        SCOPED_TRACE(std::string(PinFormatName(pin)) + " pins, " + OutputFormatName(file) +
                     " files, blocks of " + std::to_string(block));
        testing::ScratchDirectory scratch;
        RenderInto(scratch.File("bands" + std::to_string(k++)), input, pin, file, block, 0);
      }
    }
  }
}

TEST(RenderToBandFiles, PinsTurningToIntegersMidRenderKeepEveryFrame) {
  const StereoSignal input = testing::StepSignal(2 * 32768 + 123);
  for (std::int64_t switchAt : {std::int64_t{512}, std::int64_t{20000}, std::int64_t{40000}}) {
    SCOPED_TRACE(switchAt);
    testing::ScratchDirectory scratch;
    RenderInto(scratch.File("bands"), input, PinSampleFormat::kFloat64,
               OutputSampleFormat::kFloat32, 512, switchAt);
  }
}

}  // namespace
}  // namespace trivo
