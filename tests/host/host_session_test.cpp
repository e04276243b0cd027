// The host's answers to every callback opcode, as the effect receives them
// through its own callback pointer (the fake effect relays each request), and
// the trace line of each.
#include <gtest/gtest.h>

#include <sstream>

#include "host/host_session.h"
#include "support/host_test_support.h"
#include "tests/host/fake_effect/fake_protocol.h"

namespace trivo {
namespace {

// Each test opens a HostSession on the fake effect and looks at it from both sides. Relay goes
// through SetParameter, so the effect itself makes the callback and the host's answer returns in
// the request; Seen asks the effect what it noted earlier. The session's own tables and lists then
// show what the callbacks left behind. Relay starts the result at -12345, which no test expects,
// so a request that was never relayed fails its check.
std::int32_t Relay(HostSession& session, std::int32_t opcode, std::intptr_t a, std::intptr_t b) {
  fake::CallRequest request = {opcode, a, b, -12345};
  session.SetParameter(fake::kCallHost, &request);
  return request.result;
}

// The -1 stays if the effect does not answer, and so fails the comparison instead of passing for a
// real 0.
std::int32_t Seen(HostSession& session, std::int32_t what) {
  std::int32_t value = -1;
  session.GetParameter(what, &value);
  return value;
}

// The effect asks for these facts only in its constructor, so each case needs a session of its
// own, configured before it is opened.
TEST(HostSession, ConstructionSeesTheConfiguredFacts) {
  struct Case {
    std::int32_t block, rate;
    PinSampleFormat format;
    std::int32_t width;  // answer to opcode 17
  };
  // Of the three formats, only 32-bit integer pins are answered with 2; 16-bit integer and 64-bit
  // float both give 1.
  const Case cases[] = {{512, 48000, PinSampleFormat::kFloat64, 1},
                        {64, 44100, PinSampleFormat::kInt16, 1},
                        {1000, 96000, PinSampleFormat::kInt32, 2}};
  for (const Case& c : cases) {
    SessionConfig config;
    config.blockSize = c.block;
    config.sampleRate = c.rate;
    config.pinFormat = c.format;
    auto fake = testing::OpenFake(config);
    EXPECT_EQ(Seen(*fake.session, fake::kSeenBlockSize), c.block);
    EXPECT_EQ(Seen(*fake.session, fake::kSeenSampleRate), c.rate);
    EXPECT_EQ(Seen(*fake.session, fake::kSeenIntegerWidth), c.width);
  }
}

TEST(HostSession, AnswersEveryOpcode) {
  SessionConfig config;
  config.blockSize = 256;
  config.sampleRate = 32000;
  config.pinFormat = PinSampleFormat::kFloat32;
  auto fake = testing::OpenFake(config);
  HostSession& s = *fake.session;
  struct Case {
    std::int32_t opcode;
    std::intptr_t a, b;
    std::int32_t result;
  };
  const Case cases[] = {
      {kv::kHostInputCountBase, 5, 6, 2},  {kv::kHostOutputCountBase, 0, 0, 8},
      {kv::kHostGetFact, 0, 1, 256},       {kv::kHostGetFact, 1, 1, 32000},
      {kv::kHostGetFact, 2, 1, 0},         {kv::kHostIntegerWidth, 1, 0, 1},
      {kv::kHostInputPins, 0, 0, 2},       {kv::kHostOutputPins, 0, 0, 8},
      {kv::kHostParameterChanged, 9, 0, 1}, {kv::kHostModal, 0, 0, 1},
      {kv::kHostModal, 1, 0, 1},           {kv::kHostWriteState, 4, 0, 0},  // null address
      {kv::kHostGetPinFormat, 0, 0, 0},    {55, 1, 2, 0},                   // unknown opcode
  };
  // The cases share one session, and the notices they cause pile up in table order for the two
  // checks after the loop.
  for (const Case& c : cases) {
    EXPECT_EQ(Relay(s, c.opcode, c.a, c.b), c.result) << "opcode " << c.opcode << " a " << c.a;
  }
  // Exactly one case reports a changed parameter, with index 9 in its first word.
  EXPECT_EQ(s.changedParameters(), std::vector<std::int32_t>({9}));
  EXPECT_EQ(s.modalNotices(), std::vector<std::intptr_t>({0, 1}));

  // Opcode 8 fills a zeroed record: no data, the pin format, the block size.
  kv::PinFormat record = {};
  EXPECT_EQ(Relay(s, kv::kHostGetPinFormat, 0, reinterpret_cast<std::intptr_t>(&record)), 1);
  EXPECT_EQ(record.data, nullptr);
  EXPECT_EQ(record.formatFlags, kv::kSampleFloat32);
  EXPECT_EQ(record.sampleCount, 256);
  EXPECT_EQ(record.capacity, 256);

  // Opcodes 6 and 7 set one pin's format; a pin out of range or a record
  // without a known format changes nothing.
  kv::PinFormat s16 = {};
  s16.formatFlags = kv::kSampleInt16;
  EXPECT_EQ(Relay(s, kv::kHostSetInputFormat, 1, reinterpret_cast<std::intptr_t>(&s16)), 1);
  EXPECT_EQ(Relay(s, kv::kHostSetOutputFormat, 7, reinterpret_cast<std::intptr_t>(&s16)), 1);
  // Pins count from 0, so 8 is the first index past the eight outputs.
  EXPECT_EQ(Relay(s, kv::kHostSetOutputFormat, 8, reinterpret_cast<std::intptr_t>(&s16)), 0);
  kv::PinFormat none = {};
  EXPECT_EQ(Relay(s, kv::kHostSetInputFormat, 0, reinterpret_cast<std::intptr_t>(&none)), 0);
  // Input 0 was refused its empty record and keeps the configured format. Output 6 shows that
  // setting pin 7 did not spill over to its neighbour.
  EXPECT_EQ(s.inputFormat(0), PinSampleFormat::kFloat32);
  EXPECT_EQ(s.inputFormat(1), PinSampleFormat::kInt16);
  EXPECT_EQ(s.outputFormat(6), PinSampleFormat::kFloat32);
  EXPECT_EQ(s.outputFormat(7), PinSampleFormat::kInt16);
}

TEST(HostSession, AnnouncementsAndListReplacementsFillTheTable) {
  auto fake = testing::OpenFake();
  HostSession& s = *fake.session;
  s.RegisterParameters();
  const auto& entries = s.parameters().entries();
  std::vector<std::int32_t> order;
  for (const ParameterEntry& e : entries) order.push_back(e.index);
  EXPECT_EQ(order, std::vector<std::int32_t>({3, 5, 7, 8, 9, 2, 0}));
  // The fake starts in mode 2, for which it announces just "Soft" and "Hard".
  EXPECT_EQ(s.parameters().Find(fake::kShape)->list.size(), 2u);
  EXPECT_EQ(s.parameters().Find(fake::kPinType)->announceWord, 0);

  const std::int32_t both = 3;
  s.SetParameter(fake::kMode, &both);  // sends the new list of Shape with opcode 30
  EXPECT_EQ(s.listReplacements(), 1);
  const ParameterEntry* shape = s.parameters().Find(fake::kShape);
  ASSERT_EQ(shape->list.size(), 3u);
  // By now the fake has overwritten its entries with 0xA5, so the text and the value 30 can only
  // come from the host's own copies.
  EXPECT_EQ(shape->list[2].text, "C");
  EXPECT_EQ(shape->list[2].value, 30);
  // Announcing again starts a fresh table in announcement order.
  s.RegisterParameters();
  EXPECT_EQ(s.parameters().entries().size(), 7u);
  // The mode is still 3, so the fake now announces the longer list from the start; 7 entries
  // instead of 14 show that the old table was dropped.
  EXPECT_EQ(s.parameters().Find(fake::kShape)->list[0].text, "A");
}

TEST(HostSession, TracePrintsOneLinePerCallback) {
  std::ostringstream trace;
  SessionConfig config;
  config.blockSize = 128;
  // Has to be set before the session opens, since the first three callbacks come from the effect's
  // constructor. The stream is declared first and therefore outlives the session that writes to
  // it.
  config.trace = &trace;
  auto fake = testing::OpenFake(config);
  // Construction: block size, sample rate, integer width.
  EXPECT_EQ(trace.str(),
            "callback 11 GetFact a=0 b=1 -> 128\n"
            "callback 11 GetFact a=1 b=1 -> 48000\n"
            "callback 17 IntegerWidth a=1 b=0 -> 1\n");
  // Empties the stream, so that the count below covers the announcements alone.
  trace.str("");
  fake.session->RegisterParameters();
  std::istringstream lines(trace.str());
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    // Searching backwards from position 0 can match only at the start of the line, so this tests
    // for a prefix. The rest holds an address that differs between runs, of which only the 0x is
    // checked.
    EXPECT_EQ(line.rfind("callback 27 AnnounceParameter a=", 0), 0u) << line;
    EXPECT_NE(line.find(" b=0x"), std::string::npos) << line;
    ++count;
  }
  EXPECT_EQ(count, 7);
}

}  // namespace
}  // namespace trivo
