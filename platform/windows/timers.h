// Window timers on the layer's clock. A due timer yields one WM_TIMER however
// late it is; the next one is due a period after it was taken.
#pragma once

#include <cstdint>

#include "platform/windows/message_queue.h"

namespace platform {

bool TakeDueTimer(MessageQueue& queue, HWND filter, bool remove, MSG* out);
// Milliseconds until the queue's next timer is due (0 when one is due), or -1.
std::int64_t NextTimerDelay(const MessageQueue& queue);
void KillWindowTimers(HWND hwnd);

}  // namespace platform
