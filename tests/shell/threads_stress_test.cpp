// The host's two threads at once, as a running project has them: a processing
// thread runs Process on noise without pause while the user-interface thread
// sets and steps parameters, loads setup files through the editor, loads
// stored states and drags the display's markers, the editor open on the
// headless backend and the analyser ticking. The host's critical-change
// bracket is a real lock that the processing thread holds around each block.
// Built under ThreadSanitizer (x86_64-tsan) this shows every access that
// crosses the threads outside the bracket; in every build it checks that
// each block's outputs stay finite and that the work was all done.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/backends/backend_control.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/windows/user_api.h"
#include "shell/plug_in.h"

namespace shell_test {
namespace {

#if defined(__SANITIZE_THREAD__)
#define TRIVO_STRESS_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TRIVO_STRESS_UNDER_TSAN 1
#endif
#endif

// ThreadSanitizer runs each access many times slower: a fifth of the calls
// there, every pair of racing activities still met many times over.
#if defined(TRIVO_STRESS_UNDER_TSAN)
constexpr int kRunScale = 5;
#else
constexpr int kRunScale = 1;
#endif

constexpr int kBlock = 512;
constexpr int kSetAndStepCalls = 10000 / kRunScale;
constexpr int kSetupLoads = 200 / kRunScale;
constexpr int kStateLoads = 200 / kRunScale;
constexpr int kMarkerDrags = 200 / kRunScale;
// Sample rate changes, spread over the calls.
constexpr int kRateChanges = 10;

// The host: facts, the stored state and the bracket as a lock.
struct StressHost {
  std::recursive_mutex bracket;  // 131 takes it, 132 gives it back
  std::vector<std::uint8_t> state;
  std::size_t readPosition = 0;
};
StressHost* g_host = nullptr;

std::int32_t Callback(kv::KVEffect*, std::int32_t opcode, std::intptr_t a, std::intptr_t b) {
  StressHost& host = *g_host;
  switch (opcode) {
    case kv::kHostGetFact:
      return a == 0 ? kBlock : 48000;
    case kv::kHostGetPinFormat: {
      auto* record = reinterpret_cast<kv::PinFormat*>(b);
      record->formatFlags = kv::kSampleFloat64;
      record->sampleCount = kBlock;
      return 1;
    }
    case kv::kHostWriteState: {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(b);
      host.state.insert(host.state.end(), bytes, bytes + a);
      return 1;
    }
    case kv::kHostReadState: {
      const std::size_t count = static_cast<std::size_t>(a);
      if (host.readPosition + count > host.state.size()) return 0;
      std::memcpy(reinterpret_cast<void*>(b), host.state.data() + host.readPosition, count);
      host.readPosition += count;
      return 1;
    }
    case kv::kHostInputPins:
      return 2;
    case kv::kHostOutputPins:
      return 8;
    case kv::kHostBeginCriticalChange:
      host.bracket.lock();
      return 1;
    case kv::kHostEndCriticalChange:
      host.bracket.unlock();
      return 1;
    default:
      return 0;
  }
}

// The processing thread: noise in, every output sample checked finite.
class ProcessingThread {
 public:
  ProcessingThread(trivo::PlugIn& effect, StressHost& host) : effect_(effect), host_(host) {
    for (int c = 0; c < 2; ++c) inputs_[c].resize(kBlock);
    for (int p = 0; p < 8; ++p) outputs_[p].resize(kBlock);
    thread_ = std::thread([this] { Run(); });
  }
  ~ProcessingThread() { Join(); }
  void Join() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  long blocks() const { return blocks_; }
  long nonFinite() const { return nonFinite_; }

 private:
  void Run() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> noise(-16384, 16384);
    kv::PinBuffer in[2] = {};
    kv::PinBuffer out[8] = {};
    kv::PinBuffer* inPins[2];
    kv::PinBuffer* outPins[8];
    for (int c = 0; c < 2; ++c) {
      in[c].data = inputs_[c].data();
      in[c].formatFlags = kv::kSampleFloat64;
      in[c].sampleCount = kBlock;
      inPins[c] = &in[c];
    }
    for (int p = 0; p < 8; ++p) {
      out[p].data = outputs_[p].data();
      out[p].formatFlags = kv::kSampleFloat64;
      out[p].sampleCount = kBlock;
      outPins[p] = &out[p];
    }
    while (!stop_) {
      for (auto& channel : inputs_)
        for (double& x : channel) x = noise(rng);
      {
        std::lock_guard<std::recursive_mutex> hold(host_.bracket);
        effect_.Process(inPins, outPins, 0);
      }
      for (const auto& pin : outputs_)
        for (double y : pin)
          if (!std::isfinite(y)) ++nonFinite_;
      ++blocks_;
    }
  }

  trivo::PlugIn& effect_;
  StressHost& host_;
  std::vector<double> inputs_[2];
  std::vector<double> outputs_[8];
  std::atomic<bool> stop_{false};
  std::atomic<long> blocks_{0};
  std::atomic<long> nonFinite_{0};
  std::thread thread_;
};

void Pump() {
  for (int round = 0; round < 1000 && platform::ProcessPendingMessages() > 0; ++round) {
  }
}

// A parameter value as the host sends it: a double for the gains and the
// edges, three ints for the locks, an int otherwise.
struct ParameterValue {
  double real = 0;
  std::int32_t ints[3] = {0, 0, 0};
  const void* address(int index) const {
    return index == 5 || index == 8 || index == 9 || index == 10 ? static_cast<const void*>(&real)
                                                                 : static_cast<const void*>(ints);
  }
};

ParameterValue RandomValue(int index, std::mt19937& rng) {
  auto pick = [&](int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, highest)(rng);
  };
  ParameterValue v;
  switch (index) {
    case 5:
      v.real = pick(-12, 12);
      break;
    case 8:
      v.real = pick(-20, 20);
      break;
    case 9:
    case 10:
      v.real = std::exp(std::uniform_real_distribution<double>(1.6, 10.0)(rng));
      break;
    case 4:
      v.ints[0] = pick(1, 2);
      break;
    case 7:
      v.ints[0] = pick(1, 4);
      break;
    case 11:
      v.ints[0] = pick(0, 2);
      break;
    case 12:
      v.ints[0] = pick(1, 4);
      break;
    case 13:
      v.ints[0] = std::vector<int>{1, 2, 3, 4, 6, 8}[pick(0, 5)];
      break;
    case 15:
      v.ints[0] = pick(0, 3000);
      break;
    case 18:
      v.ints[0] = pick(-120, -20);
      break;
    case 20:
      for (std::int32_t& lock : v.ints) lock = pick(0, 1);
      break;
    default:
      v.ints[0] = pick(0, 1);
      break;  // the switches
  }
  return v;
}

class ThreadsStress : public ::testing::Test {
 protected:
  void SetUp() override {
    g_host = &host_;
    effect_ = static_cast<trivo::PlugIn*>(LoadEffect(&Callback, 0, nullptr));
    ASSERT_NE(effect_, nullptr);
    editor_ = static_cast<platform::HWND>(effect_->GetEditorWindow());
    ASSERT_NE(editor_, nullptr);
    platform::ShowWindow(editor_, platform::SW_SHOWNA);
    Pump();
  }
  void TearDown() override {
    if (effect_ != nullptr) UnLoadEffect(effect_);
    platform::InjectMouseMove(-5000, -5000);
    Pump();
    g_host = nullptr;
  }

  // Drags a shown marker by a random step and lets it go.
  bool DragMarker(std::mt19937& rng) {
    trivo::DisplayCrossover* display = effect_->editor().display();
    if (display == nullptr) return false;
    const trivo::MarkerSet& markers = display->markers();
    const int m = static_cast<int>(rng() % 8);
    if (!markers.marker(m).shown) return false;
    platform::POINT p{markers.marker(m).x, markers.marker(m).y};
    platform::ClientToScreen(display->window(), &p);
    platform::InjectMouseMove(p.x, p.y);
    Pump();
    platform::InjectButton(0, platform::TRUE);
    Pump();
    const int dx = static_cast<int>(rng() % 81) - 40;
    const int dy = static_cast<int>(rng() % 41) - 20;
    platform::InjectMouseMove(p.x + dx / 2, p.y + dy / 2);
    Pump();
    platform::InjectMouseMove(p.x + dx, p.y + dy);
    Pump();
    platform::InjectButton(0, platform::FALSE);
    Pump();
    return true;
  }

  StressHost host_;
  trivo::PlugIn* effect_ = nullptr;
  platform::HWND editor_ = nullptr;
};

TEST_F(ThreadsStress, ProcessingRunsWhileTheInterfaceThreadChangesEverything) {
  // Two setup files and two stored states to alternate between, made before
  // processing starts: the defaults, and a changed instance.
  const std::string setups[2] = {
      ::testing::TempDir() + "threads_stress_a_" + std::to_string(::getpid()) + ".dat",
      ::testing::TempDir() + "threads_stress_b_" + std::to_string(::getpid()) + ".dat"};
  std::vector<std::uint8_t> states[2];
  platform::UseScriptedFileDialog();
  // Band and total curves on, so that the markers can be dragged, and the
  // spectrum on, so that the analyser reads the histories; the setup files
  // and states carry the toggles.
  effect_->SetDisplayToggles(trivo::DisplayToggles{1, 0, 1, 1, 1});
  std::mt19937 rng(2026);
  for (int k = 0; k < 2; ++k) {
    if (k == 1) {
      for (int index : {5, 8, 9, 10, 11, 13, 14, 15, 20, 7, 8, 9, 12, 4, 8, 10, 13}) {
        const ParameterValue v = RandomValue(index, rng);
        effect_->SetParameter(index, v.address(index), 0);
      }
    }
    platform::ScriptFileDialogAnswer(setups[k].c_str());
    effect_->editor().SaveSetup();
    host_.state.clear();
    effect_->SaveState();
    states[k] = host_.state;
    ASSERT_EQ(states[k].size(), 1224u);
  }

  effect_->Start();
  ProcessingThread processing(*effect_, host_);
  long setCalls = 0, stepCalls = 0, setupLoads = 0, stateLoads = 0, drags = 0, ticks = 0,
       rateChanges = 0;
  // Every index the host may set (16 is none).
  const int settable[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20};
  for (int i = 0; i < kSetAndStepCalls; ++i) {
    if (i % 2 == 0) {
      const int index = settable[rng() % (sizeof settable / sizeof settable[0])];
      const ParameterValue v = RandomValue(index, rng);
      effect_->SetParameter(index, v.address(index), 0);
      ++setCalls;
    } else {
      const int stepped[] = {5, 8, 9, 10};
      double v = (rng() % 2) ? 1.0 : -1.0;
      const int which = stepped[rng() % 4];
      effect_->StepParameter(2, 1, which, &v);
      effect_->SetParameter(which, &v, 0);
      ++stepCalls;
    }
    if (i % (kSetAndStepCalls / kSetupLoads) == 7) {
      platform::ScriptFileDialogAnswer(setups[setupLoads % 2].c_str());
      effect_->editor().LoadSetup();
      ++setupLoads;
    }
    if (i % (kSetAndStepCalls / kStateLoads) == 31) {
      host_.state = states[stateLoads % 2];
      host_.readPosition = 0;
      effect_->LoadState();
      ++stateLoads;
    }
    if (i % (kSetAndStepCalls / kMarkerDrags) == 13 && DragMarker(rng)) ++drags;
    if (i % (kSetAndStepCalls / kRateChanges) == kSetAndStepCalls / kRateChanges / 2) {
      // A sample rate change: the rate Process reads, the limits, a redesign.
      const int rates[] = {44100, 96000, 48000};
      effect_->SampleRateChanged(rates[rateChanges % 3], 1);
      ++rateChanges;
    }
    if (i % 40 == 0) {
      // The analyser's timer (120 ms) reads the histories Process writes.
      platform::AdvanceClock(120);
      Pump();
      ++ticks;
    }
  }
  processing.Join();
  effect_->Stop();
  for (const std::string& path : setups) std::remove(path.c_str());

  std::printf(
      "stress: %ld set and %ld step calls, %ld setup loads, %ld state loads, %ld marker "
      "drags, %ld rate changes, %ld analyser ticks, %ld blocks processed\n",
      setCalls, stepCalls, setupLoads, stateLoads, drags, rateChanges, ticks, processing.blocks());
  EXPECT_EQ(setCalls + stepCalls, kSetAndStepCalls);
  EXPECT_EQ(setupLoads, kSetupLoads);
  EXPECT_EQ(stateLoads, kStateLoads);
  EXPECT_GE(drags, kMarkerDrags / 4);
  EXPECT_EQ(rateChanges, kRateChanges);
  EXPECT_GT(processing.blocks(), 0);
  EXPECT_EQ(processing.nonFinite(), 0);
}

}  // namespace
}  // namespace shell_test
