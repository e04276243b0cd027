/*
 * Puts the effect's editor window inside a window of the host and carries control values between
 * the two. Window work and readings of the session run as tasks on the instance's effect thread,
 * while the host's resize and write functions are called on the caller's thread once the task has
 * returned. known_ holds the last value exchanged for each control port: Idle reports what differs
 * from it, and PortEvent updates it so that the host's own changes are not sent back.
 */
#include "lv2/plugin/editor_ui.h"

#include <atomic>
#include <cstring>

#include "host/editor_session.h"
#include "lv2/port_values.h"
#include "platform/backends/backend_control.h"

namespace trivo::lv2 {
namespace {

// Each shown editor gets a place of its own in the windowing layer's screen,
// so that pointer input for one embedded editor never finds another one
// under the same position.
constexpr int kEditorSpacing = 2000;
std::atomic<int> g_nextPlace{0};

}  // namespace

EditorUi* EditorUi::Create(PluginInstance& instance, std::uintptr_t parent, LV2UI_Write_Function write,
                           LV2UI_Controller controller, const LV2UI_Resize* resize, LV2UI_Widget* widget,
                           std::string* error) {
  platform::HWND editor = nullptr;
  std::uintptr_t native = 0;
  int width = 0, height = 0;
  std::vector<float> values;
  instance.thread().Run([&] {
    if (std::strcmp(platform::CurrentBackendName(), "x11") != 0 && !platform::SelectBackend("x11")) {
      *error = "no X display";
      return;
    }
    editor = EditorWindowOf(instance.session());
    if (editor == nullptr) {
      *error = "the effect has no editor window";
      return;
    }
    platform::RECT frame{};
    platform::GetWindowRect(editor, &frame);
    width = frame.right - frame.left;
    height = frame.bottom - frame.top;
    // The places run 2000, 4000 and so on to 16000 and then start again; 0 is never used.
    const int place = kEditorSpacing * (1 + g_nextPlace.fetch_add(1) % 8);
    platform::MoveWindow(editor, place, place, width, height, platform::TRUE);
    platform::EmbedInForeignWindow(editor, parent);
    platform::ShowWindow(editor, platform::SW_SHOW);
    PumpMessages();
    native = platform::NativeWindowOf(editor);
    ReadPortValues(instance.session(), &values);
  });
  if (editor == nullptr) return nullptr;
  if (native == 0) {
    *error = "the editor's X window was not made";
    return nullptr;
  }
  auto* ui = new EditorUi(instance, editor, write, controller);
  ui->known_ = values;
  *widget = reinterpret_cast<LV2UI_Widget>(native);
  if (resize != nullptr) resize->ui_resize(resize->handle, width, height);
  return ui;
}

EditorUi::~EditorUi() {
  const platform::HWND editor = editor_;
  instance_.thread().Run([editor] {
    // The window may be gone by now, and then there is nothing to hide or detach.
    if (!platform::IsWindow(editor)) return;
    platform::ShowWindow(editor, platform::SW_HIDE);
    platform::EmbedInForeignWindow(editor, 0);
    PumpMessages();
  });
}

int EditorUi::Idle() {
  bool shown = false;
  std::vector<float> values;
  instance_.thread().Run([&] {
    PumpMessages();
    shown = platform::IsWindow(editor_) && platform::IsWindowVisible(editor_);
    ReadPortValues(instance_.session(), &values);
    instance_.session().ClearNotices();
  });
  // Called after the task has ended, so the effect thread is not held up while the host handles
  // the new values.
  TellChangedPorts(values);
  return shown ? 0 : 1;
}

void EditorUi::TellChangedPorts(const std::vector<float>& values) {
  // A reading of another length cannot be matched port by port and is ignored, which also keeps
  // the index within known_.
  if (values.size() != known_.size()) return;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] == known_[i]) continue;
    known_[i] = values[i];
    write_(controller_, kFirstControlPort + static_cast<std::uint32_t>(i), sizeof(float), 0, &known_[i]);
  }
}

void EditorUi::PortEvent(std::uint32_t port, float value) {
  // The first test keeps the unsigned subtraction from wrapping for ports below the first control
  // port.
  if (port < kFirstControlPort || port - kFirstControlPort >= known_.size()) return;
  known_[port - kFirstControlPort] = value;
}

}  // namespace trivo::lv2
