/*
 * Keeps a process-wide set of live start-up tokens; the interface counts as started while the set
 * isn't empty. Start-up adds a fresh token, shut-down erases it, and creation calls such as
 * GdipCreatePen1 ask GdiplusStarted. One mutex guards both the set and the counter, so these calls
 * may come from several threads.
 */
#include "platform/gdiplus/gdiplus_startup.h"

#include <mutex>
#include <set>

#include "platform/gdiplus/gdiplus_internal.h"

namespace platform {
namespace {

struct Tokens {
  std::mutex mutex;
  std::set<ULONG_PTR> live;
  // Counting starts at 1, apart from the 0 that the do-nothing hook hands out.
  ULONG_PTR next = 1;
};

Tokens& TheTokens() {
  // Made on first use and never deleted, so calls made during static destruction at exit still
  // find it.
  static Tokens* tokens = new Tokens;
  return *tokens;
}

Status HookDoesNothing(ULONG_PTR* token) {
  if (token) *token = 0;
  return Ok;
}
void UnhookDoesNothing(ULONG_PTR) {}

}  // namespace

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input,
                      GdiplusStartupOutput* output) {
  if (!token || !input) return InvalidParameter;
  if (input->GdiplusVersion < 1 || input->GdiplusVersion > 3) return UnsupportedGdiplusVersion;
  if (input->SuppressBackgroundThread && !output) return InvalidParameter;
  if (output) {
    output->NotificationHook = HookDoesNothing;
    output->NotificationUnhook = UnhookDoesNothing;
  }
  Tokens& tokens = TheTokens();
  std::lock_guard<std::mutex> lock(tokens.mutex);
  *token = tokens.next++;
  tokens.live.insert(*token);
  return Ok;
}

void GdiplusShutdown(ULONG_PTR token) {
  Tokens& tokens = TheTokens();
  std::lock_guard<std::mutex> lock(tokens.mutex);
  tokens.live.erase(token);
}

bool GdiplusStarted() {
  Tokens& tokens = TheTokens();
  std::lock_guard<std::mutex> lock(tokens.mutex);
  return !tokens.live.empty();
}

}  // namespace platform
