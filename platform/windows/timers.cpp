/*
 * Keeps timers as entries in a thread's message queue and hands them out as WM_TIMER once their
 * due time has passed. SetTimer adds or restarts an entry, TakeDueTimer builds the message and
 * sets the next due time, and NextTimerDelay tells how long the next one is away. No message is
 * stored per tick, so several missed periods yield one WM_TIMER.
 */
#include "platform/windows/timers.h"

#include <algorithm>

#include "platform/windows/clock.h"
#include "platform/windows/window_object.h"

namespace platform {
namespace {

UINT_PTR g_nextThreadTimerId = 1;

bool Matches(HWND filter, HWND hwnd) { return filter == nullptr || IsDescendantOrSelf(filter, hwnd); }

}  // namespace

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  std::shared_ptr<MessageQueue> queue;
  if (hwnd) {
    WindowPtr w = FindWindowObject(hwnd);
    if (!w || w->dying) return 0;
    queue = w->queue;
  } else {
    queue = CurrentThreadQueue();
    // Without a window the caller's id is ignored, so a second call starts another timer instead
    // of restarting the first.
    id = g_nextThreadTimerId++;
  }
  // A period of 0 becomes 1 ms; otherwise the timer would be due again immediately.
  const UINT period = std::max<UINT>(elapseMs, 1);
  auto& timers = queue->timers;
  auto it = std::find_if(timers.begin(), timers.end(),
                         [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  Timer timer{hwnd, id, period, ClockNowMs() + period, proc};
  if (it != timers.end()) {
    *it = timer;
  } else {
    timers.push_back(timer);
  }
  // Zero means failure, so a window timer with id 0 reports 1, though it stays stored under 0.
  return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  std::shared_ptr<MessageQueue> queue;
  if (hwnd) {
    WindowPtr w = FindWindowObject(hwnd);
    if (!w) return FALSE;
    queue = w->queue;
  } else {
    queue = CurrentThreadQueue();
  }
  auto& timers = queue->timers;
  auto it = std::find_if(timers.begin(), timers.end(),
                         [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it == timers.end()) return FALSE;
  timers.erase(it);
  return TRUE;
}

void KillWindowTimers(HWND hwnd) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return;
  auto& timers = w->queue->timers;
  timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
               timers.end());
}

bool TakeDueTimer(MessageQueue& queue, HWND filter, bool remove, MSG* out) {
  const std::uint64_t now = ClockNowMs();
  for (Timer& t : queue.timers) {
    if (t.dueMs > now || !Matches(filter, t.hwnd)) continue;
    out->hwnd = t.hwnd;
    out->message = WM_TIMER;
    out->wParam = t.id;
    out->lParam = reinterpret_cast<LPARAM>(t.proc);
    out->time = static_cast<DWORD>(now);
    out->pt = POINT{0, 0};
    GetCursorPos(&out->pt);
    // Counted from now, not from the missed due time: a 100 ms timer due at 1000 and taken at 1350
    // is next due at 1450.
    if (remove) t.dueMs = now + t.periodMs;
    return true;
  }
  return false;
}

// Returns -1 without timers and 0 when one is overdue.
std::int64_t NextTimerDelay(const MessageQueue& queue) {
  const std::uint64_t now = ClockNowMs();
  std::int64_t best = -1;
  for (const Timer& t : queue.timers) {
    const std::int64_t d = t.dueMs > now ? static_cast<std::int64_t>(t.dueMs - now) : 0;
    if (best < 0 || d < best) best = d;
  }
  return best;
}

}  // namespace platform
