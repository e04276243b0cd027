/*
 * Works the effect's editor with injected mouse input and checks the outcome through the session:
 * modal notices for buttons that open a file dialog, the saved state for the spectrum toggle.
 * Messages are pumped after each injected step, so that the editor has handled it before the next
 * one.
 */
#include "host/editor_session.h"

#include "platform/backends/backend_control.h"

namespace trivo {
namespace {

// Rounds of PumpMessages: far more than a click or a repaint causes.
constexpr int kMaxPumpRounds = 1000;
// A click comes this long after anything before it, so that it is never
// taken as the second half of a double click.
constexpr platform::DWORD kPauseBeforeClickMs = 1000;

// Whether the notices since `before` are exactly one modal frame.
bool OneModalFrameSince(const HostSession& session, std::size_t before) {
  // With before = 3 the list must now hold 5 notices, 0 at index 3 and 1 at index 4. A second
  // frame would make it 7 and fail.
  const auto& notices = session.modalNotices();
  return notices.size() == before + 2 && notices[before] == 0 && notices[before + 1] == 1;
}

}  // namespace

platform::HWND EditorWindowOf(HostSession& session) {
  const auto editor = static_cast<platform::HWND>(session.effect()->GetEditorWindow());
  return editor != nullptr && platform::IsWindow(editor) ? editor : nullptr;
}

int PumpMessages() {
  int total = 0;
  // Handling a message can post others, so rounds repeat until one dispatches nothing. The cap
  // ends the loop even if messages keep coming.
  for (int round = 0; round < kMaxPumpRounds; ++round) {
    const int dispatched = platform::ProcessPendingMessages();
    if (dispatched == 0) break;
    total += dispatched;
  }
  return total;
}

bool ClickEditorControl(platform::HWND editor, platform::POINT corner, std::string* error) {
  const bool wasVisible = platform::IsWindowVisible(editor) != 0;
  // WindowFromPoint does not find hidden windows, so the editor is shown for the click, without
  // being activated, and hidden again on both ways out.
  if (!wasVisible) platform::ShowWindow(editor, platform::SW_SHOWNA);
  PumpMessages();
  auto hide = [&] {
    if (!wasVisible) platform::ShowWindow(editor, platform::SW_HIDE);
    PumpMessages();
  };
  // One pixel inside the corner, in the editor's client coordinates: (10, 20) probes (11, 21),
  // then becomes a screen point.
  platform::POINT probe = {corner.x + 1, corner.y + 1};
  platform::ClientToScreen(editor, &probe);
  const platform::HWND control = platform::WindowFromPoint(probe);
  if (control == nullptr || control == editor ||
      platform::GetAncestor(control, platform::GA_ROOT) != editor) {
    hide();
    *error = "the editor has no control at (" + std::to_string(corner.x) + ", " +
             std::to_string(corner.y) + ")";
    return false;
  }
  platform::RECT frame{};
  platform::GetWindowRect(control, &frame);
  platform::AdvanceClock(kPauseBeforeClickMs);
  platform::InjectMouseMove((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
  PumpMessages();
  platform::InjectButton(0, platform::TRUE);
  PumpMessages();
  platform::InjectButton(0, platform::FALSE);
  PumpMessages();
  // The pointer leaves the editor, so no control stays lit under it.
  platform::RECT outer{};
  platform::GetWindowRect(editor, &outer);
  platform::InjectMouseMove(outer.right + 40, outer.bottom + 40);
  PumpMessages();
  hide();
  return true;
}

bool ClickEditorButton(HostSession& session, platform::HWND editor, platform::POINT corner,
                       std::string* error) {
  const std::size_t before = session.modalNotices().size();
  if (!ClickEditorControl(editor, corner, error)) return false;
  // The click has already taken effect here, so a false result does not mean that nothing changed.
  if (!OneModalFrameSince(session, before)) {
    *error = "the editor's button at (" + std::to_string(corner.x) + ", " +
             std::to_string(corner.y) + ") ran no file dialog (" +
             std::to_string(session.modalNotices().size() - before) + " modal notices)";
    return false;
  }
  return true;
}

std::optional<bool> SpectrumShown(HostSession& session) {
  const std::vector<std::uint8_t> state = session.SaveState();
  if (state.size() < 4) return std::nullopt;
  // The first four bytes, lowest first: 1, 0, 0, 0 gives 1. The last byte is widened before its
  // shift, since 128 << 24 does not fit a signed int.
  const std::uint32_t toggle = static_cast<std::uint32_t>(state[0]) | state[1] << 8 |
                               state[2] << 16 | static_cast<std::uint32_t>(state[3]) << 24;
  return toggle != 0;
}

bool ShowSpectrum(HostSession& session, platform::HWND editor, std::string* error) {
  const std::optional<bool> shown = SpectrumShown(session);
  // Clicking a toggle that is on would switch it off. A state too short to tell also returns true
  // without a click.
  if (!shown.has_value() || *shown) return true;
  if (!ClickEditorControl(editor, kEditorSpectrumToggle, error)) return false;
  if (SpectrumShown(session) != true) {
    *error = "the display's spectrum toggle did not switch the analyser on";
    return false;
  }
  return true;
}

}  // namespace trivo
