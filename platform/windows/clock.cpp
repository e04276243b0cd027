/*
 * Serves milliseconds from either a manual counter, selected initially, or the steady clock.
 */
#include "platform/windows/clock.h"

#include <atomic>
#include <chrono>

#include "platform/backends/backend_control.h"
#include "platform/windows/user_api.h"

namespace platform {
namespace {

std::atomic<bool> g_manual{true};
std::atomic<std::uint64_t> g_manualNow{0};

std::uint64_t MonotonicMs() {
  using namespace std::chrono;
  // Real time counts from the first call that reaches this line, not from process start.
  static const steady_clock::time_point start = steady_clock::now();
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

}  // namespace

std::uint64_t ClockNowMs() { return g_manual ? g_manualNow.load() : MonotonicMs(); }

void ClockUseManual(bool manual) { g_manual = manual; }

bool ClockIsManual() { return g_manual; }

void ClockAdvance(std::uint64_t ms) { g_manualNow += ms; }

void AdvanceClock(DWORD ms) { ClockAdvance(ms); }

// The cast wraps to 0 after 2^32 ms, about 49.7 days, so compare ticks by unsigned subtraction.
DWORD GetTickCount() { return static_cast<DWORD>(ClockNowMs()); }

}  // namespace platform
