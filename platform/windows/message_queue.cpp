/*
 * Carries messages between threads and window procedures. TakeMessage draws on a thread's queue in
 * a fixed order, and GetMessageA and PeekMessageA add event pumping and presentation around it.
 * DispatchMessageA then hands the message to its window. A send within the thread calls the
 * procedure directly; one to another thread leaves a record on the owner's queue and blocks until
 * the owner next looks for messages. The queue's mutex guards the lists and is released before a
 * window procedure is called.
 */
#include "platform/windows/message_queue.h"

#include "platform/backends/backend_control.h"
#include "platform/backends/presentation_backend.h"
#include "platform/windows/clock.h"
#include "platform/windows/input_state.h"
#include "platform/windows/painting.h"
#include "platform/windows/timers.h"
#include "platform/windows/window_object.h"

namespace platform {
namespace {

thread_local std::shared_ptr<MessageQueue> t_queue;

// A range of 0 to 0 means no filter.
bool InRange(UINT message, UINT lo, UINT hi) { return (lo == 0 && hi == 0) || (message >= lo && message <= hi); }

bool ForFilter(HWND filter, HWND hwnd) { return filter == nullptr || IsDescendantOrSelf(filter, hwnd); }

// The record belongs to the waiting sender and stays valid until done is set. Setting it under the
// mutex keeps the sender from returning too early; the record must not be touched after the lock
// is released.
void RunSentMessages(MessageQueue& q) {
  for (;;) {
    SentMessage* s = nullptr;
    {
      std::lock_guard<std::mutex> lock(q.mutex);
      if (q.sent.empty()) return;
      s = q.sent.front();
      q.sent.pop_front();
    }
    // Called without the lock, because the procedure may itself post or send to this queue.
    const LRESULT result = DeliverMessage(s->hwnd, s->message, s->wParam, s->lParam);
    std::lock_guard<std::mutex> lock(q.mutex);
    s->result = result;
    s->done = true;
    q.sentDone.notify_all();
  }
}

// Takes the first waiting message from a list, dropping those of destroyed windows.
bool TakeFromList(std::deque<QueuedMessage>& list, HWND filter, UINT lo, UINT hi, bool remove,
                  QueuedMessage* out) {
  for (auto it = list.begin(); it != list.end();) {
    const MSG& m = it->msg;
    if (m.hwnd && !FindWindowObject(m.hwnd)) {
      it = list.erase(it);
      continue;
    }
    // Messages without a window match only when no window filter is given.
    if (ForFilter(filter, m.hwnd) && InRange(m.message, lo, hi) && (filter == nullptr || m.hwnd)) {
      *out = *it;
      if (remove) list.erase(it);
      return true;
    }
    ++it;
  }
  return false;
}

// The order is sent messages, posted messages, quit, input, paint, timers. Paints and timers
// therefore wait until no matching message is left in the lists.
bool TakeMessage(MessageQueue& q, MSG* out, HWND filter, UINT lo, UINT hi, bool remove) {
  RunSentMessages(q);
  PostDueHovers();
  QueuedMessage taken;
  {
    std::lock_guard<std::mutex> lock(q.mutex);
    if (TakeFromList(q.posted, filter, lo, hi, remove, &taken)) {
      *out = taken.msg;
      return true;
    }
    // Quit is a flag rather than a list entry, so messages posted earlier or later still come
    // first. It ignores the message range but is held back while a window filter is set.
    if (q.quitPosted && filter == nullptr) {
      *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, GetTickCount(), POINT{0, 0}};
      if (remove) q.quitPosted = false;
      return true;
    }
    if (!TakeFromList(q.input, filter, lo, hi, remove, &taken)) taken.msg.message = WM_NULL;
  }
  if (taken.msg.message != WM_NULL) {
    *out = taken.msg;
    // A mere peek must not change the key state, or the same press would be counted again on
    // removal.
    if (remove) NoteInputTaken(taken);
    return true;
  }
  if (InRange(WM_PAINT, lo, hi) && TakePendingPaint(q, filter, out)) return true;
  if (InRange(WM_TIMER, lo, hi) && TakeDueTimer(q, filter, remove, out)) return true;
  return false;
}

// A negative delay means that nothing is scheduled: -1 and 40 give 40, 15 and 40 give 15.
std::int64_t NextWakeDelay(const MessageQueue& q) {
  const std::int64_t timer = NextTimerDelay(q);
  const std::int64_t hover = NextHoverDelay();
  if (timer < 0) return hover;
  if (hover < 0) return timer;
  return timer < hover ? timer : hover;
}

bool Post(const std::shared_ptr<MessageQueue>& q, const QueuedMessage& m, bool asInput) {
  {
    std::lock_guard<std::mutex> lock(q->mutex);
    (asInput ? q->input : q->posted).push_back(m);
  }
  // The owner may be asleep in WaitForEvents; a thread posting to itself is awake already.
  if (q->owner != std::this_thread::get_id()) Backend().Wake();
  return true;
}

}  // namespace

std::shared_ptr<MessageQueue> CurrentThreadQueue() {
  if (!t_queue) t_queue = std::make_shared<MessageQueue>();
  return t_queue;
}

void PostInputMessage(HWND hwnd, const QueuedMessage& message) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return;
  Post(w->queue, message, true);
}

LRESULT DeliverMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowPtr w = FindWindowObject(hwnd);
  if (!w) return 0;
  if (w->queue->owner == std::this_thread::get_id()) {
    WNDPROC proc = w->proc;
    return proc ? proc(hwnd, msg, wParam, lParam) : 0;
  }
  // Another thread owns the window: it runs the message and this one waits.
  SentMessage s{hwnd, msg, wParam, lParam, 0, false};
  std::shared_ptr<MessageQueue> q = w->queue;
  {
    std::lock_guard<std::mutex> lock(q->mutex);
    q->sent.push_back(&s);
  }
  Backend().Wake();
  std::unique_lock<std::mutex> lock(q->mutex);
  // All senders to this queue share one condition variable, so each checks its own record on
  // waking. The wait has no timeout: it lasts until the owner fetches messages.
  q->sentDone.wait(lock, [&] { return s.done; });
  return s.result;
}

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  QueuedMessage m;
  m.msg = MSG{hwnd, msg, wParam, lParam, GetTickCount(), POINT{0, 0}};
  std::shared_ptr<MessageQueue> q;
  // Without a window the message goes to the calling thread's own queue.
  if (hwnd == nullptr) {
    q = CurrentThreadQueue();
  } else if (WindowPtr w = FindWindowObject(hwnd)) {
    q = w->queue;
  } else {
    return FALSE;
  }
  // The pointer belongs to the user-interface thread; other threads post without it.
  if (q->owner == std::this_thread::get_id()) GetCursorPos(&m.msg.pt);
  return Post(q, m, false) ? TRUE : FALSE;
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DeliverMessage(hwnd, msg, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
  std::shared_ptr<MessageQueue> q = CurrentThreadQueue();
  std::lock_guard<std::mutex> lock(q->mutex);
  q->quitPosted = true;
  q->quitCode = exitCode;
}

// Returns FALSE for WM_QUIT and -1 for a null pointer, so a loop that only tests for non-zero
// would go on after an error.
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (!msg) return -1;
  MessageQueue& q = *CurrentThreadQueue();
  for (;;) {
    if (TakeMessage(q, msg, hwnd, filterMin, filterMax, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
    PresentPendingWindows();
    Backend().PumpEvents();
    // Pumping may have queued input, so the queue is checked again before sleeping.
    if (TakeMessage(q, msg, hwnd, filterMin, filterMax, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
    Backend().WaitForEvents(NextWakeDelay(q));
  }
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg) {
  if (!msg) return FALSE;
  MessageQueue& q = *CurrentThreadQueue();
  Backend().PumpEvents();
  if (TakeMessage(q, msg, hwnd, filterMin, filterMax, (removeMsg & PM_REMOVE) != 0)) return TRUE;
  // Windows are presented only once no matching message is left, which lets a burst of changes
  // share one presentation.
  PresentPendingWindows();
  return FALSE;
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  // A timer with a callback bypasses the window procedure, and so also works without a window.
  if (msg->message == WM_TIMER && msg->lParam != 0) {
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
    return 0;
  }
  if (!msg->hwnd) return 0;
  const LRESULT result = DeliverMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  // A window that ignores WM_PAINT is not asked again until it is invalidated anew.
  if (msg->message == WM_PAINT) ValidateRect(msg->hwnd, nullptr);
  return result;
}

// Returns the number of messages dispatched, not counting WM_QUIT.
int ProcessPendingMessages() {
  int count = 0;
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // left for the caller's own loop
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    ++count;
  }
  PresentPendingWindows();
  return count;
}

}  // namespace platform
