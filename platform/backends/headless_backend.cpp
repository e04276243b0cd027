// The headless backend: nothing is shown; windows are composed on request
// (ComposeWindowImage). The clock is manual, and a wait for a due timer
// moves it forward instead of sleeping, so a message loop runs as a
// simulation.
#include <condition_variable>
#include <mutex>

#include "platform/backends/presentation_backend.h"
#include "platform/windows/clock.h"

namespace platform {
namespace {

class HeadlessBackend : public PresentationBackend {
 public:
  const char* Name() const override { return "headless"; }
  bool UsesManualClock() const override { return true; }
  void TopLevelChanged(HWND) override {}
  void TopLevelDestroyed(HWND) override {}
  void Present(HWND) override {}
  void PumpEvents() override {}

  void WaitForEvents(std::int64_t timeoutMs) override {
    std::unique_lock<std::mutex> lock(mutex_);
    if (timeoutMs >= 0) {
      woken_ = false;
      ClockAdvance(static_cast<std::uint64_t>(timeoutMs));
      return;
    }
    wake_.wait(lock, [&] { return woken_; });
    woken_ = false;
  }

  void Wake() override {
    std::lock_guard<std::mutex> lock(mutex_);
    woken_ = true;
    wake_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool woken_ = false;
};

}  // namespace

std::unique_ptr<PresentationBackend> CreateHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace platform
