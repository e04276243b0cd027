// A small effect with an editor window for the host's editor tests: see
// fake_editor_protocol.h. It works the platform layer as the real effect
// does, through the shared libplatform.so.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/dialogs/file_dialog.h"
#include "platform/gdi/gdi_api.h"
#include "platform/windows/user_api.h"
#include "shell/kv_effect.h"
#include "tests/host/fake_effect/fake_editor_protocol.h"

// Implements an effect whose only audible-looking state is one gain value and whose editor window
// is driven by messages. LoadEffect builds the object, which creates its window and two buttons. A
// click travels as a posted message from a button to the editor, which then runs a modal load or
// save of the gain. Between Start and Stop a timer counts ticks, and the paint handler draws that
// count as a bar. The window procedure finds its object through the window's user data, and
// UnLoadEffect tears down windows, classes and object in that order.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using namespace platform;
using namespace fake_editor;

constexpr const char* kEditorClass = "FAKE_EDITOR_WND";
constexpr const char* kButtonClass = "FAKE_EDITOR_BUTTON";
constexpr UINT kButtonClicked = WM_APP + 1;  // wParam 0 load, 1 save
constexpr UINT_PTR kAnalyserTimer = 1;

// COLORREF keeps red in its low byte, so the channels are repacked: 0x123456 becomes 0x00563412.
COLORREF Colour(std::uint32_t rgb) {
  return RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
}

// The brush is created and deleted per call, because every repaint comes through here and would
// otherwise leak a GDI object.
void Fill(HDC dc, const RECT& rect, std::uint32_t rgb) {
  HBRUSH brush = CreateSolidBrush(Colour(rgb));
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

class FakeEditorEffect;

// Capture brings the release here even if the pointer has left the button, and a release without a
// preceding press posts nothing. Posting instead of sending lets this procedure return before the
// modal dialog opens. The child id travels as wParam.
LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: SetCapture(hwnd); return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == hwnd) {
        ReleaseCapture();
        PostMessageA(GetParent(hwnd), kButtonClicked,
                     static_cast<WPARAM>(GetWindowLongPtrA(hwnd, GWLP_ID)), 0);
      }
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT r;
      GetClientRect(hwnd, &r);
      Fill(dc, r, kButtonRgb);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

// Declared ahead because the constructor registers it, while its body needs the complete class to
// call Handle.
LRESULT EditorProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

class FakeEditorEffect final : public kv::KVEffect {
 public:
  // If the window cannot be created the object still exists with a null editor_, which Start, Stop
  // and Destroy check for.
  FakeEditorEffect(kv::HostCallback callback, std::int32_t hostValue, kv::WindowHandle parent)
      : KVEffect(callback, hostValue, parent) {
    Register(kEditorClass, &EditorProc);
    Register(kButtonClass, &ButtonProc);
    const HWND owner = static_cast<HWND>(parent);
    editor_ = CreateWindowExA(0, kEditorClass, "Fake editor",
                              WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, kClientWidth,
                              kClientHeight + GetSystemMetrics(SM_CYCAPTION), owner, nullptr,
                              nullptr, this);
    if (editor_ == nullptr) return;
    // Messages that arrive during CreateWindowExA find no pointer yet and get default handling in
    // EditorProc.
    SetWindowLongPtrA(editor_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    const int corners[2] = {446, 474};
    for (int id = 0; id < 2; ++id) {
      // For a child window the menu argument is its id, which ButtonProc reads back through
      // GWLP_ID: 0 loads, 1 saves.
      CreateWindowExA(0, kButtonClass, "", WS_CHILD | WS_VISIBLE, corners[id], 0, kButtonWidth,
                      kButtonHeight, editor_, reinterpret_cast<HMENU>(static_cast<LONG_PTR>(id)),
                      nullptr, nullptr);
    }
  }

  // Windows go first, since a class cannot be unregistered while a window of it exists. Bit 0 of
  // flags also deletes the object, so the caller must then use only the returned null.
  kv::KVEffect* Destroy(std::int32_t flags) override {
    if (editor_ != nullptr) DestroyWindow(editor_);
    editor_ = nullptr;
    UnregisterClassA(kEditorClass, nullptr);
    UnregisterClassA(kButtonClass, nullptr);
    if (flags & 1) {
      delete this;
      return nullptr;
    }
    return this;
  }

  void GetEffectName(char* text) override { std::strncpy(text, "FakeEdit", 12); }
  kv::WindowHandle GetEditorWindow() override { return editor_; }

  void Start() override {
    ticks_ = 0;
    // Setting a timer with an id already in use on the window replaces it, so a repeated Start
    // does not double the ticks.
    if (editor_ != nullptr) SetTimer(editor_, kAnalyserTimer, kTickMs, nullptr);
  }
  void Stop() override {
    if (editor_ != nullptr) KillTimer(editor_, kAnalyserTimer);
  }
  std::int32_t Process(kv::PinBuffer**, kv::PinBuffer**, std::intptr_t) override { return 1; }

  void SetParameter(std::int32_t index, const void* value, std::intptr_t) override {
    if (index == kGain) std::memcpy(&gain_, value, 8);
  }
  std::int32_t GetParameter(std::int32_t index, void* value) override {
    if (index != kGain) return 0;
    std::memcpy(value, &gain_, 8);
    return 1;
  }
  void RegisterParameters() override {
    kv::ParamRange range = {1, 32, 1, {}, 0, 12.0, -12.0};
    kv::ParamDescriptor d = {};
    std::strcpy(d.name, "Gain [dB]");
    d.one = 1;
    d.kind = kv::kParamReal;
    d.valueSize = 8;
    d.index = kGain;
    // The descriptor points at a local range, so both are valid only until Call returns.
    d.record = &range;
    Call(kv::kHostAnnounceParameter, 1, reinterpret_cast<std::intptr_t>(&d));
  }

  LRESULT Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case kButtonClicked: RunFileOperation(wParam == 1); return 0;
      case WM_TIMER:
        if (wParam == kAnalyserTimer) {
          ++ticks_;
          InvalidateRect(hwnd, nullptr, FALSE);
        }
        return 0;
      case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        Fill(dc, RECT{0, 0, kClientWidth, kClientHeight}, kBackgroundRgb);
        // One pixel per tick from the left edge: after 40 ticks columns 0 to 39 are filled.
        if (ticks_ > 0) Fill(dc, RECT{0, kTickBarTop, ticks_, kTickBarBottom}, kTickBarRgb);
        EndPaint(hwnd, &ps);
        return 0;
      }
      // Hiding keeps the handle valid for reopening; default handling would destroy the window.
      case WM_CLOSE: ShowWindow(hwnd, SW_HIDE); return 0;
      default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
  }

 private:
  static void Register(const char* name, WNDPROC proc) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    RegisterClassExA(&wc);
  }

  // The modal frame of the real editor's setup operations.
  void RunFileOperation(bool save) {
    char path[255] = {};
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = editor_;
    // The literal's own terminator supplies the second NUL that ends the filter list.
    dialog.lpstrFilter = "Setup File (*.dat)\0*.dat\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof path;
    dialog.lpstrTitle = save ? "Save File" : "Load File";
    dialog.Flags = OFN_NOCHANGEDIR;
    const HWND parent = static_cast<HWND>(parentWindow_);
    // The parent stays disabled and the host told of the modal state until the dialog and file
    // work end; both are undone in reverse order, also on cancel.
    EnableWindow(parent, FALSE);
    Call(kv::kHostModal, 0, 0);
    const BOOL chosen = save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
    if (chosen) save ? Save(path) : Load(path);
    Call(kv::kHostModal, 1, 0);
    EnableWindow(parent, TRUE);
  }

  void Save(std::string name) const {
    const std::size_t slash = name.find_last_of('/');
    // Only a dot after the last slash counts as an extension: "a.b/set" becomes "a.b/set.dat".
    if (name.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) {
      name += ".dat";
    }
    std::vector<unsigned char> bytes(kFileBytes, 0);
    std::memcpy(bytes.data(), "TRIVO", 5);
    std::memcpy(bytes.data() + kGainOffset, &gain_, 8);
    if (std::FILE* file = std::fopen(name.c_str(), "wb")) {
      std::fwrite(bytes.data(), 1, bytes.size(), file);
      std::fclose(file);
    }
  }

  void Load(const char* name) {
    std::FILE* file = std::fopen(name, "rb");
    if (file == nullptr) return;
    unsigned char head[kGainOffset + 8] = {};
    const bool read = std::fread(head, 1, sizeof head, file) == sizeof head;
    std::fclose(file);
    // Six bytes are compared, so the zero after the tag must match too. A short or foreign file
    // leaves the gain unchanged.
    if (read && std::memcmp(head, "TRIVO", 6) == 0) std::memcpy(&gain_, head + kGainOffset, 8);
  }

  HWND editor_ = nullptr;
  double gain_ = 0.0;
  int ticks_ = 0;
};

LRESULT EditorProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* effect = reinterpret_cast<FakeEditorEffect*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (effect == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
  return effect->Handle(hwnd, message, wParam, lParam);
}

}  // namespace

FAKE_EXPORT kv::KVEffect* LoadEffect(kv::HostCallback callback, std::int32_t hostValue,
                                     kv::WindowHandle parent) {
  return new (std::nothrow) FakeEditorEffect(callback, hostValue, parent);
}

FAKE_EXPORT std::int32_t UnLoadEffect(kv::KVEffect* effect) {
  if (effect != nullptr) effect->Destroy(1);
  return 1;
}

FAKE_EXPORT void KVZOLTDefProps(char* name, std::int32_t* value, std::int32_t* record) {
  std::memset(name, 0, 12);
  std::strncpy(name, "FakeEdit", 12);
  *value = 43;
  if (record != nullptr) {
    record[0] = 2;
    record[1] = 8;
  }
}
