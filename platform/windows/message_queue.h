// The message queue of one thread: posted messages, input messages, messages
// sent from other threads, the quit flag and the thread's timers. WM_PAINT and
// WM_TIMER are generated when nothing else is waiting, in that order.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/windows/user_api.h"

namespace platform {

struct QueuedMessage {
  MSG msg{};
  int specificVk = 0;  // key messages: the left or right key behind VK_SHIFT / VK_CONTROL
  char typedChar = 0;  // key messages from a real keyboard: the character the key types
};

struct SentMessage {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  LRESULT result = 0;
  bool done = false;
};

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  UINT periodMs = 0;
  std::uint64_t dueMs = 0;
  TIMERPROC proc = nullptr;
};

class MessageQueue {
 public:
  std::thread::id owner = std::this_thread::get_id();
  std::mutex mutex;  // guards posted, input, sent and the quit flag
  std::condition_variable sentDone;
  std::deque<QueuedMessage> posted;
  std::deque<QueuedMessage> input;
  std::deque<SentMessage*> sent;
  bool quitPosted = false;
  int quitCode = 0;
  std::vector<Timer> timers;  // owner thread only
};

std::shared_ptr<MessageQueue> CurrentThreadQueue();
// Queues an input message for the window's thread.
void PostInputMessage(HWND hwnd, const QueuedMessage& message);

}  // namespace platform
