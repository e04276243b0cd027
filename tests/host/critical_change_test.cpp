// The critical-change bracket (opcodes 131/132) as a lock: no Process runs
// while the effect holds it, a processing thread waits for it, and misuse
// (an unbalanced 132, a 131 from inside Process) neither deadlocks nor
// unlocks what is not held.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "host/host_session.h"
#include "support/host_test_support.h"
#include "tests/host/fake_effect/fake_protocol.h"

namespace trivo {
namespace {

// Pins for one block of 16 samples, all f64 zeros.
struct Pins {
  std::vector<double> memory = std::vector<double>(10 * 16, 0.0);
  kv::PinBuffer records[10] = {};
  kv::PinBuffer* in[2];
  kv::PinBuffer* out[8];
  Pins() {
    for (int p = 0; p < 10; ++p) {
      records[p].data = memory.data() + 16 * p;
      records[p].formatFlags = kv::kSampleFloat64;
      records[p].sampleCount = 16;
    }
    for (int p = 0; p < 2; ++p) in[p] = &records[p];
    for (int p = 0; p < 8; ++p) out[p] = &records[2 + p];
  }
};

std::int32_t Seen(HostSession& session, std::int32_t what) {
  std::int32_t value = -1;
  session.GetParameter(what, &value);
  return value;
}

struct BracketScene {
  HostSession* session;
  Pins* pins;
  bool tryProcessRan = true;
  std::atomic<bool> processingStarted{false};
  std::atomic<bool> processingDone{false};
  std::thread processing;
  bool doneBeforeClose = true;
};

void WhileBracketOpen(void* context) {
  auto* scene = static_cast<BracketScene*>(context);
  // A real-time thread gives up at once while the bracket is open.
  std::thread realTime([scene] {
    scene->tryProcessRan = scene->session->TryProcess(scene->pins->in, scene->pins->out);
  });
  realTime.join();
  // An offline thread waits: give it every chance to slip in.
  scene->processing = std::thread([scene] {
    scene->processingStarted = true;
    scene->session->Process(scene->pins->in, scene->pins->out);
    scene->processingDone = true;
  });
  while (!scene->processingStarted) std::this_thread::yield();
  for (int i = 0; i < 50 && !scene->processingDone; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  scene->doneBeforeClose = scene->processingDone;
}

TEST(CriticalChange, ProcessWaitsUntilTheBracketCloses) {
  auto fake = testing::OpenFake();
  HostSession& s = *fake.session;
  s.Start();
  Pins pins;
  BracketScene scene;
  scene.session = &s;
  scene.pins = &pins;
  fake::BracketRequest request = {&WhileBracketOpen, &scene};
  s.SetParameter(fake::kBracket, &request);
  scene.processing.join();
  EXPECT_FALSE(scene.tryProcessRan);
  EXPECT_FALSE(scene.doneBeforeClose);
  EXPECT_TRUE(scene.processingDone);
  EXPECT_EQ(Seen(s, fake::kProcessInBracket), 0);
  EXPECT_EQ(Seen(s, fake::kProcessCalls), 1);
  // With the bracket closed both ways run.
  EXPECT_TRUE(s.TryProcess(pins.in, pins.out));
  EXPECT_TRUE(s.Process(pins.in, pins.out));
  EXPECT_EQ(Seen(s, fake::kProcessCalls), 3);
  EXPECT_FALSE(s.bracket().open());
  s.Stop();
}

TEST(CriticalChange, NestedAndUnbalancedBracketsAreHarmless) {
  CriticalChangeLock lock;
  lock.Begin();
  lock.Begin();
  lock.End();
  EXPECT_TRUE(lock.open());
  std::thread([&lock] { EXPECT_FALSE(lock.EnterProcessing(false)); }).join();
  lock.End();
  EXPECT_FALSE(lock.open());
  lock.End();  // nothing open
  EXPECT_EQ(lock.misuses(), 1);
  std::thread([&lock] {
    ASSERT_TRUE(lock.EnterProcessing(false));
    lock.Begin();  // from inside Process: would wait for itself
    lock.LeaveProcessing();
  }).join();
  EXPECT_EQ(lock.misuses(), 2);
  EXPECT_FALSE(lock.open());
  // The thread holding a bracket cannot process (it would deadlock).
  lock.Begin();
  EXPECT_FALSE(lock.EnterProcessing(true));
  lock.End();
  EXPECT_TRUE(lock.EnterProcessing(true));
  lock.LeaveProcessing();
}

}  // namespace
}  // namespace trivo
