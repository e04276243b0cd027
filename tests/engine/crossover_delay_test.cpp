// The band delay: resizing keeps the newest samples at the end of the new
// line, inside one host bracket, and the delay field's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/setter_texts.h"
#include "support/crossover_recorders.h"

namespace trivo::crossover_test {
namespace {

std::vector<double> Line(const BandSettings& band) {
  return std::vector<double>(band.delayLine, band.delayLine + band.delaySamples);
}

// The line as Process leaves it: sample i holds i + 1, the newest last.
void FillRamp(BandSettings& band) {
  for (int i = 0; i < band.delaySamples; ++i) band.delayLine[i] = i + 1;
}

TEST(CrossoverDelay, ResizeKeepsTheNewestSamplesInsideOneBracket) {
  CrossoverRig rig;
  BandSettings& band = rig->settings().channels[0].bands[0];
  ASSERT_EQ(rig->SetDelay(0, 0, 100, kAlone), 1);
  ASSERT_NE(band.delayLine, nullptr);
  EXPECT_EQ(Line(band), std::vector<double>(100, 0.0));
  FillRamp(band);

  // Process must never see the old line with the new length or the reverse:
  // both change together, between the bracket's opening and its closing.
  const double* seenAtBegin = nullptr;
  const double* seenAtEnd = nullptr;
  int lengthAtBegin = -1;
  int lengthAtEnd = -1;
  rig.host.onBegin = [&] {
    seenAtBegin = band.delayLine;
    lengthAtBegin = band.delaySamples;
  };
  rig.host.onEnd = [&] {
    seenAtEnd = band.delayLine;
    lengthAtEnd = band.delaySamples;
  };
  const double* before = band.delayLine;
  rig.ClearEvents();

  ASSERT_EQ(rig->SetDelay(0, 0, 150, kAlone), 1);
  EXPECT_EQ(rig.host.events, (std::vector<std::string>{"131", "132", "29:15"}));
  EXPECT_EQ(seenAtBegin, before);
  EXPECT_EQ(lengthAtBegin, 100);
  EXPECT_EQ(seenAtEnd, band.delayLine);
  EXPECT_EQ(lengthAtEnd, 150);
  std::vector<double> grown(50, 0.0);
  for (int i = 1; i <= 100; ++i) grown.push_back(i);
  EXPECT_EQ(Line(band), grown);

  rig.ClearEvents();
  ASSERT_EQ(rig->SetDelay(0, 0, 40, kAlone), 1);
  EXPECT_EQ(rig.host.BracketPairs(), 1);
  std::vector<double> shrunk;
  for (int i = 61; i <= 100; ++i) shrunk.push_back(i);
  EXPECT_EQ(Line(band), shrunk);
  EXPECT_EQ(rig.host.deepestBracket, 1);
}

TEST(CrossoverDelay, ResizeUnrollsTheRingFromItsOldestSample) {
  // Process leaves the line as a ring: samples 1..5, oldest first, starting
  // at index 2. Either way of resizing keeps the newest in order.
  CrossoverRig rig;
  BandSettings& band = rig->settings().channels[0].bands[1];
  ASSERT_EQ(rig->SetDelay(0, 1, 5, kAlone), 1);
  const double ring[5] = {4, 5, 1, 2, 3};
  std::copy(ring, ring + 5, band.delayLine);
  band.delayPosition = 2;
  ASSERT_EQ(rig->SetDelay(0, 1, 7, kAlone), 1);
  EXPECT_EQ(Line(band), (std::vector<double>{0, 0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(band.delayPosition, 0);

  const double wrapped[7] = {6, 7, 1, 2, 3, 4, 5};
  std::copy(wrapped, wrapped + 7, band.delayLine);
  band.delayPosition = 2;
  ASSERT_EQ(rig->SetDelay(0, 1, 3, kAlone), 1);
  EXPECT_EQ(Line(band), (std::vector<double>{5, 6, 7}));
  EXPECT_EQ(band.delayPosition, 0);
}

TEST(CrossoverDelay, ZeroDelayHasNoLineAndALineGrowsFromNothingZeroed) {
  CrossoverRig rig;
  BandSettings& band = rig->settings().channels[1].bands[3];
  rig->SetDelay(1, 3, 10, kAlone);
  FillRamp(band);
  rig->SetDelay(1, 3, 0, kAlone);
  EXPECT_EQ(band.delayLine, nullptr);
  EXPECT_EQ(band.delaySamples, 0);
  rig->SetDelay(1, 3, 5, kAlone);
  EXPECT_EQ(Line(band), std::vector<double>(5, 0.0));
}

TEST(CrossoverDelay, FieldTextFollowsTheBandsUnit) {
  CrossoverRig rig;
  rig.observer.delayInMs[1] = true;
  rig->SetDelay(0, 0, 480, kAlone);
  rig->SetDelay(0, 1, 480, kAlone);
  rig->SetDelay(1, 1, 960, kAlone);  // not the current channel: nothing shown
  EXPECT_EQ(rig.observer.events, (std::vector<std::string>{"delay 0 480", "delay 1 10.00"}));
}

struct DelayTextCase {
  int samples;
  int sampleRate;
  bool inMs;
  const char* text;
};

const DelayTextCase kDelayTextCases[] = {
    {480, 48000, false, "480"},   {65536, 44100, false, "65536"}, {480, 48000, true, "10.00"},
    {441, 44100, true, "10.00"},  {4799, 48000, true, "99.98"},   {4800, 48000, true, "100"},
    {65536, 48000, true, "1365"}, {1, 48000, true, "0.02"},       {0, 48000, true, "0.00"},
};

TEST(CrossoverDelay, DelayTextFormats) {
  for (const DelayTextCase& c : kDelayTextCases) {
    char text[kSetterTextSize];
    FormatDelayText(c.samples, c.sampleRate, c.inMs, text);
    EXPECT_STREQ(text, c.text) << c.samples << " at " << c.sampleRate;
  }
}

}  // namespace
}  // namespace trivo::crossover_test
