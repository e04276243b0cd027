// Start-up and shut-down of the anti-aliased drawing interface. Objects can be
// made only while at least one start-up token is held; each start-up gives a
// token of its own, returned at shut-down.
#pragma once

#include "platform/gdiplus/gdiplus_types.h"

namespace platform {

using DebugEventProc = void (*)(int level, char* message);
using NotificationHookProc = Status (*)(ULONG_PTR* token);
using NotificationUnhookProc = void (*)(ULONG_PTR token);

struct GdiplusStartupInput {
  std::uint32_t GdiplusVersion;  // 1, 2 or 3
  DebugEventProc DebugEventCallback;
  BOOL SuppressBackgroundThread;
  BOOL SuppressExternalCodecs;
};

// Filled only when the background thread is suppressed: the caller then calls
// the hook after start-up and the unhook before shut-down (both do nothing
// here, as there is no background thread).
struct GdiplusStartupOutput {
  NotificationHookProc NotificationHook;
  NotificationUnhookProc NotificationUnhook;
};

// InvalidParameter for a null token or input, or a suppressed background
// thread without an output record; UnsupportedGdiplusVersion for a version
// other than 1 to 3.
PLATFORM_API Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input,
                                GdiplusStartupOutput* output);

// Gives a token back; unknown tokens are ignored.
PLATFORM_API void GdiplusShutdown(ULONG_PTR token);

}  // namespace platform
