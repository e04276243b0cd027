// platform_demo: the platform layer's demo program.
//   platform_demo [--backend headless|x11] [--display NAME] [--screenshot out.png]
// With --screenshot it runs headless for one simulated second and saves the
// composed window; otherwise it runs its message loop until the window closes.
// Messages received, paints and edits are logged to stdout, one per line.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/backends/backend_control.h"
#include "platform/demo/demo_windows.h"

int main(int argc, char** argv) {
  std::string backend = "headless", display, screenshot;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--backend" || arg == "--display" || arg == "--screenshot") && i + 1 < argc) {
      (arg == "--backend" ? backend : arg == "--display" ? display : screenshot) = argv[++i];
    } else if (arg == "--help") {
      std::printf("usage: platform_demo [--backend headless|x11] [--display NAME] [--screenshot out.png]\n");
      return 0;
    } else {
      std::fprintf(stderr, "platform_demo: unknown argument '%s'\n", arg.c_str());
      return 2;
    }
  }
  if (!screenshot.empty()) backend = "headless";
  if (!platform::SelectBackend(backend.c_str(), display.empty() ? nullptr : display.c_str())) {
    std::fprintf(stderr, "platform_demo: cannot use the %s backend%s%s\n", backend.c_str(),
                 display.empty() ? "" : " on display ", display.c_str());
    return 1;
  }
  const int x = 40, y = 40;
  platform::HWND main = platform_demo::CreateDemoWindows(x, y);
  if (!main) {
    std::fprintf(stderr, "platform_demo: cannot create the demo window\n");
    return 1;
  }
  platform::POINT origin{0, 0};
  platform::ClientToScreen(main, &origin);
  std::printf("ready %ld %ld\n", static_cast<long>(origin.x), static_cast<long>(origin.y));
  std::fflush(stdout);

  if (!screenshot.empty()) {
    for (int step = 0; step < 4; ++step) {
      platform::ProcessPendingMessages();
      platform::AdvanceClock(platform_demo::kTickMs);
    }
    platform::ProcessPendingMessages();
    if (!platform::SaveWindowScreenshot(main, screenshot.c_str())) {
      std::fprintf(stderr, "platform_demo: cannot write %s\n", screenshot.c_str());
      return 1;
    }
    std::printf("screenshot %s\n", screenshot.c_str());
    return 0;
  }
  platform::MSG msg;
  while (platform::GetMessageA(&msg, nullptr, 0, 0)) {
    platform::TranslateMessage(&msg);
    platform::DispatchMessageA(&msg);
  }
  std::printf("quit %d\n", static_cast<int>(msg.wParam));
  return static_cast<int>(msg.wParam);
}
