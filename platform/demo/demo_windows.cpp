/*
 * Builds a small window tree and makes its behaviour visible as text on stdout. CreateDemoWindows
 * registers the window classes, creates the main window, its panels and the edit field, then
 * starts a timer; from there on everything happens in MainProc and PanelProc as messages are
 * dispatched. Timer ticks and the edit handle are kept in file-level variables shared by the
 * procedures and the painting code, while a panel keeps its colour state in its own window data.
 * State changes don't draw: they invalidate the window, and the WM_PAINT that follows reads the
 * new state.
 */
#include "platform/demo/demo_windows.h"

#include <cstdio>
#include <cstring>

#include "platform/gdi/gdi_api.h"

namespace platform_demo {
namespace {

using namespace platform;

// One row per panel; the column is the low bit of the panel's GWLP_USERDATA, so column 0 is the
// colour before a click and after a reset.
constexpr COLORREF kPanelColors[3][2] = {
    {RGB(200, 40, 40), RGB(40, 200, 40)},
    {RGB(40, 40, 200), RGB(200, 200, 40)},
    {RGB(120, 40, 160), RGB(40, 160, 160)},
};

// Set once the EDIT exists, so notifications it sends during its own creation don't match this
// handle in MainProc and are ignored.
HWND g_edit = nullptr;
int g_ticks = 0;
int g_mainPaints = 0;

// Returns null for a message not listed here, which Log takes as a request to print nothing.
const char* MessageName(UINT msg) {
  switch (msg) {
    case WM_CREATE: return "WM_CREATE";
    case WM_DESTROY: return "WM_DESTROY";
    case WM_SIZE: return "WM_SIZE";
    case WM_MOVE: return "WM_MOVE";
    case WM_SETFOCUS: return "WM_SETFOCUS";
    case WM_KILLFOCUS: return "WM_KILLFOCUS";
    case WM_PAINT: return "WM_PAINT";
    case WM_CLOSE: return "WM_CLOSE";
    case WM_SHOWWINDOW: return "WM_SHOWWINDOW";
    case WM_KEYDOWN: return "WM_KEYDOWN";
    case WM_KEYUP: return "WM_KEYUP";
    case WM_CHAR: return "WM_CHAR";
    case WM_COMMAND: return "WM_COMMAND";
    case WM_TIMER: return "WM_TIMER";
    case WM_MOUSEMOVE: return "WM_MOUSEMOVE";
    case WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP: return "WM_LBUTTONUP";
    case WM_LBUTTONDBLCLK: return "WM_LBUTTONDBLCLK";
    case WM_RBUTTONDOWN: return "WM_RBUTTONDOWN";
    case WM_RBUTTONUP: return "WM_RBUTTONUP";
    case WM_MOUSEWHEEL: return "WM_MOUSEWHEEL";
    case WM_MOUSELEAVE: return "WM_MOUSELEAVE";
    case WM_NCLBUTTONDOWN: return "WM_NCLBUTTONDOWN";
    case WM_NCLBUTTONDBLCLK: return "WM_NCLBUTTONDBLCLK";
    case WM_NCMOUSEMOVE: return "WM_NCMOUSEMOVE";
    default: return nullptr;
  }
}

void Log(const char* who, UINT msg, WPARAM wParam, LPARAM lParam) {
  const char* name = MessageName(msg);
  if (!name) return;
  std::printf("msg %s %s %lu %ld\n", who, name, static_cast<unsigned long>(wParam), static_cast<long>(lParam));
  // Flushed line by line, because stdout going to a pipe or file is otherwise buffered and a
  // reader would see the messages late.
  std::fflush(stdout);
}

void PaintMain(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  HBRUSH background = CreateSolidBrush(RGB(230, 230, 236));
  FillRect(dc, &client, background);
  DeleteObject(background);
  // A negative height asks for the character height in pixels rather than the cell height.
  HFONT font = CreateFontA(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, "Verdana");
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(20, 20, 20));
  char text[64];
  std::snprintf(text, sizeof text, "ticks: %d", g_ticks);
  // The space to the right of the edit field: with a client width of 400 it runs from x = 10 + 250
  // + 10 = 270 to 390, and from y = 130 to 154.
  RECT line{kEditLeft + kEditWidth + 10, kEditTop, client.right - 10, kEditTop + kEditHeight};
  DrawTextA(dc, text, -1, &line, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(90, 90, 90));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  MoveToEx(dc, 10, kPanelTop + kPanelSize + 8, nullptr);
  LineTo(dc, client.right - 10, kPanelTop + kPanelSize + 8);
  // The previous pen and font go back into the context before the ones created here are deleted,
  // so no deleted object stays selected.
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  SelectObject(dc, old);
  DeleteObject(font);
  EndPaint(hwnd, &ps);
  std::printf("paint main %d\n", ++g_mainPaints);
  std::fflush(stdout);
}

LRESULT MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Log("main", msg, wParam, lParam);
  switch (msg) {
    case WM_PAINT: PaintMain(hwnd); return 0;
    case WM_TIMER:
      ++g_ticks;
      // No erase is requested, since PaintMain fills the whole client area itself.
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_COMMAND:
      // lParam carries the control's handle and the high word of wParam the notification code;
      // only text changes of the edit field are reported.
      if (reinterpret_cast<HWND>(lParam) == g_edit && HIWORD(wParam) == EN_CHANGE) {
        char text[256];
        GetWindowTextA(g_edit, text, sizeof text);
        std::printf("edit %s\n", text);
        std::fflush(stdout);
      }
      return 0;
    case WM_DESTROY:
      // Posting the quit message is what makes GetMessageA return 0 and ends the program's message
      // loop.
      KillTimer(hwnd, kTickTimer);
      PostQuitMessage(0);
      return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

// Serves all the panels; the control id given at creation (1 to 3) tells them apart, both in the
// log and in the colour table.
LRESULT PanelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const LONG_PTR index = GetWindowLongPtrA(hwnd, GWLP_ID);
  char who[16];
  std::snprintf(who, sizeof who, "panel%ld", static_cast<long>(index));
  Log(who, msg, wParam, lParam);
  switch (msg) {
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      // Flips the colour bit. In a double click the first press arrives here (0 becomes 1), and
      // the WM_LBUTTONDBLCLK that replaces the second press then puts it back to 0.
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, GetWindowLongPtrA(hwnd, GWLP_USERDATA) ^ 1);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_LBUTTONDBLCLK:
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT r;
      GetClientRect(hwnd, &r);
      // Ids start at 1 and rows at 0: panel 2 with its bit set uses row 1, column 1, RGB(200, 200,
      // 40).
      HBRUSH brush = CreateSolidBrush(kPanelColors[(index - 1) % 3][GetWindowLongPtrA(hwnd, GWLP_USERDATA) & 1]);
      FillRect(dc, &r, brush);
      DeleteObject(brush);
      EndPaint(hwnd, &ps);
      std::printf("paint %s\n", who);
      std::fflush(stdout);
      return 0;
    }
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

bool RegisterClass(const char* name, WNDPROC proc, UINT style) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  WNDCLASSEXA existing;
  // Registering a name twice fails, so a class that already exists also counts as success and
  // CreateDemoWindows can be called again.
  return RegisterClassExA(&wc) != 0 || GetClassInfoExA(nullptr, name, &existing);
}

}  // namespace

HWND CreateDemoWindows(int x, int y) {
  if (!RegisterClass("PLATFORM_DEMO_MAIN", MainProc, CS_HREDRAW | CS_VREDRAW) ||
      !RegisterClass("PLATFORM_DEMO_PANEL", PanelProc, CS_DBLCLKS))
    return nullptr;
  // The height passed is that of the whole window, so the caption is added to keep 200 rows for
  // the client area. The window starts hidden and is shown once its children exist.
  HWND main = CreateWindowExA(0, "PLATFORM_DEMO_MAIN", "platform demo", WS_POPUP | WS_CAPTION | WS_SYSMENU, x, y,
                              kClientWidth, kClientHeight + GetSystemMetrics(SM_CYCAPTION), nullptr, nullptr, nullptr,
                              nullptr);
  if (!main) return nullptr;
  // The menu argument of a child window is its control id, here 1, 2 and 3, which PanelProc reads
  // back through GWLP_ID.
  for (int i = 0; i < 3; ++i)
    CreateWindowExA(0, "PLATFORM_DEMO_PANEL", "", WS_CHILD | WS_VISIBLE, kPanelLeft[i], kPanelTop, kPanelSize, kPanelSize,
                    main, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(i + 1)), nullptr, nullptr);
  g_edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, kEditLeft, kEditTop, kEditWidth,
                           kEditHeight, main, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(10)), nullptr, nullptr);
  HFONT font = CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY, 0, "Verdana");
  SendMessageA(g_edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  SetTimer(main, kTickTimer, kTickMs, nullptr);
  ShowWindow(main, SW_SHOW);
  // Paints at once instead of waiting for the message loop, which the caller has not started yet.
  UpdateWindow(main);
  return main;
}

int TickCount() { return g_ticks; }

}  // namespace platform_demo
