// Update areas and WM_PAINT generation.
#pragma once

#include "platform/windows/message_queue.h"

namespace platform {

// The first shown window of the queue with a pending update area.
bool TakePendingPaint(MessageQueue& queue, HWND filter, MSG* out);

}  // namespace platform
