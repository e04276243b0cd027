// The editor's reactions: each widget notification becomes a setter call on
// the current channel (c) for the control's band (b), followed by a redesign
// and/or a response refresh as the setting needs; the window's own events
// go to the knob set.
#include <cmath>
#include <cstdio>

#include "editor/button_frames.h"
#include "editor/delay_field.h"
#include "editor/dlg_crossover.h"
#include "editor/editor_layout.h"
#include "editor/sample_count.h"
#include "editor/slope_list.h"
#include "widgets/widget_messages.h"

namespace trivo {
namespace {

// Turns widget notifications and window events into calls on the crossover, the knob set and the
// display. OnUserMessage passes a notification to a handler, which finds the control by comparing
// window handles or by decoding the index or id that was sent. Handlers that change a band's
// setting from a button, slider, field or knob first look at the band's lock; if it is on, they
// refuse the change and, where the control has already moved, put the stored value back. Opening
// and closing the drop-down lists spans several notifications, tied together by lastClosedList_
// and closedJustBefore_. Mouse and key events go to the knob set, except a wheel step over a gain
// slider or delay field.
template <typename Control>
bool Is(platform::HWND source, const std::unique_ptr<Control>& control) {
  // A null source is refused first, since a control that has no window would otherwise compare
  // equal to it.
  return source != nullptr && control && control->window() == source;
}

constexpr const char* kDelayUnitHint = "Click to change delay UM";
constexpr const char* kSlopeHint = "Click to change filter slope";
// Text colour of the delay unit label while the pointer is on it; OnPointerExit puts textColour_
// back.
constexpr platform::ARGB kHoverColour = 0xFF2D2DB4;

}  // namespace

// Sliders and knobs are identified by the number in wParam, the other senders by the window handle
// in lParam. The result is 1 for a known message even if no control matched the sender.
platform::LRESULT DlgCrossover::OnUserMessage(platform::HWND, platform::UINT message, platform::WPARAM wParam,
                                           platform::LPARAM lParam) {
  const platform::HWND source = reinterpret_cast<platform::HWND>(lParam);
  // A list closes itself when its opener takes the focus on a press; the
  // opener's click, the very next notice, must then leave it closed.
  closedJustBefore_ = lastClosedList_;
  // Cleared before the dispatch, so that OnListClosed can set it again during this same notice.
  // The memory lasts one notice: a list recorded in notice 1 is in closedJustBefore_ during notice
  // 2 and gone in notice 3. A message that ends in the default case uses it up too.
  lastClosedList_ = nullptr;
  switch (message) {
    case MSG_CLICKED:
      OnClicked(source, wParam);
      return 1;
    case MSG_SLIDER_MOVED:
      OnSliderMoved(wParam);
      return 1;
    case MSG_LIST_CHOSEN:
      // Read as a signed number, so a row of -1 arrives as -1, which OnListChosen takes as no
      // choice.
      OnListChosen(source, static_cast<int>(static_cast<platform::LPARAM>(wParam)));
      return 1;
    case MSG_EDIT_COMMIT:  // also MSG_SHIFT_UP, which carries wParam 0
      OnEditCommit(source, wParam);
      return 1;
    case MSG_POINTER_ENTER:
      OnPointerEnter(source);
      return 1;
    case MSG_POINTER_EXIT:
      OnPointerExit(source);
      return 1;
    case MSG_POINTER_OVER:
      OnPointerOver(source);
      return 1;
    case MSG_KNOB_CHANGED:
      OnKnobChanged(static_cast<int>(wParam));
      return 1;
    case MSG_LIST_CLOSED:
      OnListClosed(source);
      return 1;
    default:
      return 0;
  }
}

// Tries the controls that belong to no band first and leaves the rest to OnBandClicked. The state
// is the one the button has after the click, so it is passed on as the new setting.
void DlgCrossover::OnClicked(platform::HWND source, platform::WPARAM state) {
  EditorControls& c = controls_;
  const int ch = CurrentChannel();
  if (Is(source, c.load)) return LoadSetup();
  if (Is(source, c.save)) return SaveSetup();
  if (Is(source, c.bypass)) {
    crossover_.SetBypass(CheckState(state));
    return;
  }
  if (Is(source, c.link)) {
    crossover_.SetLinkChannels(CheckState(state));
    return;
  }
  for (int k = 0; k < kLockCount; ++k) {
    if (!Is(source, c.crossoverLock[k])) continue;
    // The setter counts locks from 1 and the control array from 0: the button at k = 0 sets lock
    // 1.
    crossover_.SetCrossoverLock(ch, k + 1, CheckState(state), kLinked);
    Redesign();
    RefreshResponse();
    return;
  }
  for (int n = 0; n < kChannelCount; ++n) {
    if (Is(source, c.muteAll[n])) {
      // Acts on the button's own channel n, which need not be the channel shown. This setter
      // counts channels from 0, while SetCurrentChannel below counts from 1: n = 1 is passed as 1
      // here and as 2 there.
      crossover_.SetMuteAll(n, CheckState(state), kLinked);
      RefreshResponse();
      return;
    }
    if (Is(source, c.channel[n])) {
      if (state == 1) {
        crossover_.SetCurrentChannel(n + 1);
      } else {
        // The checked button of the pair was clicked and unchecked itself.
        ShowButtonChecked(*c.channel[n], true);
      }
      RefreshResponse();
      return;
    }
  }
  if (Is(source, c.copyLeftToRight)) return presetSlots_.CopyLeftToRight();
  if (Is(source, c.copyRightToLeft)) return presetSlots_.CopyRightToLeft();
  for (int p = 0; p < kPresetCount; ++p)
    if (Is(source, c.preset[p])) return presetSlots_.OnPresetClicked(p);
  OnBandClicked(source, state);
}

// Returns true as soon as the source is found among a band's controls, also when the lock made the
// click do nothing. Phase and active need just a new response; a new filter kind needs the filters
// designed again before the response is refreshed.
bool DlgCrossover::OnBandClicked(platform::HWND source, platform::WPARAM state) {
  const int ch = CurrentChannel();
  for (int b = 0; b < kBandCount; ++b) {
    BandControls& bc = controls_.bands[b];
    const bool locked = BandLocked(b);
    if (Is(source, bc.phase)) {
      if (locked) {
        // The button has already flipped itself by the time the notice arrives, so the stored
        // setting is shown again.
        bc.phase->SetCheck(CheckState(Band(b).invertPhase));
        return true;
      }
      crossover_.SetInvertPhase(ch, b, CheckState(state), kLinked);
      SelectBand(b);
      RefreshResponse();
      return true;
    }
    if (Is(source, bc.active)) {
      if (locked) {
        bc.active->SetCheck(CheckState(Band(b).active));
        return true;
      }
      crossover_.SetBandActive(ch, b, CheckState(state), kLinked);
      SelectBand(b);
      RefreshResponse();
      return true;
    }
    if (Is(source, bc.filterKind)) {
      if (locked) return true;
      // The new kind comes from the frame the button shows: frame 2 gives 3, while frame 4 gives
      // 5, which is replaced by kHighPass so that the kinds go round.
      int kind = bc.filterKind->current_frame() + 1;
      if (kind == 5) kind = kHighPass;
      crossover_.SetFilterKind(ch, b, kind, kLinked);
      SelectBand(b);
      Redesign();
      RefreshResponse();
      return true;
    }
    if (Is(source, bc.bandLock)) {
      // Not held back by the lock, or a locked band could not be unlocked with this button.
      crossover_.SetBandLock(ch, b, CheckState(state), kLinked);
      SelectBand(b);
      return true;
    }
    if (Is(source, bc.prototypeArrow)) {
      if (locked) {
        ShowButtonChecked(*bc.prototypeArrow, state == 0);  // the click's toggle undone
        return true;
      }
      if (bc.prototypeList) ToggleList(*bc.prototypeList);
      // If ToggleList has just hidden the list, its closing notice is still waiting in the queue.
      // OnListClosed therefore runs after this line and has the last word on the arrow's frame.
      bc.prototypeArrow->SetCheck(CheckState(state));
      SelectBand(b);
      return true;
    }
    if (Is(source, bc.slopeLine)) {
      if (locked) return true;
      if (bc.slopeList) ToggleList(*bc.slopeList);
      SelectBand(b);
      return true;
    }
    if (Is(source, bc.delayUnitLabel)) {
      // Changes how the delay is shown, not the delay, so no setter is called and the response
      // stays as it is.
      if (!locked) ToggleDelayUnit(b);
      return true;
    }
  }
  return false;
}

// A visible list is closed, a hidden one is opened, and a list that closed in the notice just
// before is left closed. Without that last case, a click on the opener of an open list would close
// it by the focus change and open it again at once.
void DlgCrossover::ToggleList(KVListBox& list) {
  const platform::HWND w = list.window();
  if (w == nullptr) return;
  if (platform::IsWindowVisible(w)) {
    CloseList(list);
    return;
  }
  if (closedJustBefore_ == w) return;
  platform::ShowWindow(w, platform::SW_SHOW);
  // Raises the list above the sibling controls it drops over; the flags make the zero position and
  // size ignored.
  platform::SetWindowPos(w, platform::HWND_TOP, 0, 0, 0, 0, platform::SWP_NOMOVE | platform::SWP_NOSIZE);
  platform::SetFocus(w);
  // Nothing lit, as nothing is chosen yet: what is lit is what Enter picks.
  list.set_highlighted_row(-1);
  list.HighlightRow(-1);
}

void DlgCrossover::CloseList(KVListBox& list) {
  if (list.window() == nullptr) return;
  // Posted, not sent: OnListClosed runs from the message queue after the current handler has
  // returned, when the list is already hidden.
  platform::PostMessageA(window(), MSG_LIST_CLOSED, 0, reinterpret_cast<platform::LPARAM>(list.window()));
  platform::ShowWindow(list.window(), platform::SW_HIDE);
}

void DlgCrossover::ToggleDelayUnit(int band) {
  BandControls& bc = controls_.bands[band];
  if (!bc.delayField || !bc.delayUnitLabel) return;
  // Flips between 0 and 1. The stored delay is untouched; ShowDelay writes the same delay again in
  // the other unit.
  ui_.delayInMs[band] = ui_.delayInMs[band] == 0 ? 1 : 0;
  ShowDelay(band);
}

void DlgCrossover::OnSliderMoved(platform::WPARAM index) {
  // The index is the band number. The comparison is unsigned, so a negative number sent as wParam
  // becomes very large and is refused as well.
  if (index >= static_cast<platform::WPARAM>(kBandCount)) return;
  const int b = static_cast<int>(index);
  ImageSlider* slider = controls_.bands[b].gainSlider.get();
  if (slider == nullptr) return;
  if (BandLocked(b)) {
    // The slider has moved already, so it is set back to the gain the band still has.
    slider->SetValue(static_cast<float>(Band(b).gainDb));
    return;
  }
  crossover_.SetBandGain(CurrentChannel(), b, slider->value(), kLockWalkAndLink);
  SelectBand(b);
  RefreshResponse();
}

// A negative row sets nothing but still closes the list. The band needs no selecting here, as the
// click that opened the list did that in OnBandClicked.
void DlgCrossover::OnListChosen(platform::HWND source, int row) {
  const int ch = CurrentChannel();
  for (int b = 0; b < kBandCount; ++b) {
    BandControls& bc = controls_.bands[b];
    if (Is(source, bc.prototypeList)) {
      if (row >= 0) {
        crossover_.SetPrototype(ch, b, row, kLinked);
        Redesign();
        RefreshResponse();
      }
      CloseList(*bc.prototypeList);
      return;
    }
    if (Is(source, bc.slopeList)) {
      // A row the band's prototype does not offer sets nothing.
      const int order = row >= 0 ? SlopeOrderOfRow(Band(b).prototype, row) : -1;
      if (order > 0) {
        crossover_.SetSlopeOrder(ch, b, order, kLinked);
        Redesign();
        RefreshResponse();
      }
      CloseList(*bc.slopeList);
      return;
    }
  }
}

void DlgCrossover::OnEditCommit(platform::HWND source, platform::WPARAM wParam) {
  if (wParam == 0) return;  // the Shift key's release shares the message value
  for (int b = 0; b < kBandCount; ++b) {
    EditBox* field = controls_.bands[b].delayField.get();
    if (field == nullptr || field->window() != source || source == nullptr) continue;
    if (BandLocked(b)) {
      ShowDelay(b);
      return;
    }
    // The number committed or stepped, not the text shown: that is rounded,
    // and a wheel step over the closed field does not change it.
    const double number = *field->value_address();
    // The unit flag tells whether the number is in milliseconds, which makes the result depend on
    // the sample rate; the setter itself takes samples.
    const int samples = DelayOfCommittedNumber(number, ui_.delayInMs[b] != 0, sampleRate_,
                                               Band(b).delaySamples);
    crossover_.SetDelay(CurrentChannel(), b, samples, kLinked);
    SelectBand(b);
    // One text per value, also when the setter kept the delay as it was.
    ShowDelay(b);
    RefreshResponse();
    return;
  }
}

// Band knobs are numbered in pairs, the even id for the low frequency and the odd one for the
// high: id 4 is the low edge of band 2, id 5 its high edge. The master knob is tested first, so
// its id is never decoded as a pair.
void DlgCrossover::OnKnobChanged(int id) {
  if (!knobs_) return;
  const int ch = CurrentChannel();
  if (id == editor_layout::kMasterKnobId) {
    crossover_.SetMasterGain(ch, knobs_->ValueOf(id), kLinked);
    RefreshResponse();
    return;
  }
  if (id < 0 || id >= 2 * kBandCount) return;
  const int b = id / 2;
  const bool low = id % 2 == 0;
  if (BandLocked(b)) {
    knobs_->SetValue(id, low ? Band(b).lowFreq : Band(b).highFreq);
    return;
  }
  if (low)
    crossover_.SetLowFrequency(ch, b, knobs_->ValueOf(id), kLockWalkAndLink);
  else
    crossover_.SetHighFrequency(ch, b, knobs_->ValueOf(id), kLockWalkAndLink);
  Redesign();
  RefreshResponse();
}

void DlgCrossover::ShowHint(const char* text) {
  if (!display_) return;
  KVText& hint = display_->readOut();
  // The text goes in as an argument, so a percent sign in it is not read as a format.
  hint.SetText("%s", text);
  const platform::RECT area = hint.Bounds();
  platform::InvalidateRect(display_->window(), &area, platform::FALSE);
  // Paints the invalidated area before returning instead of waiting for the next paint message.
  platform::UpdateWindow(display_->window());
}

void DlgCrossover::OnPointerEnter(platform::HWND source) {
  for (int b = 0; b < kBandCount; ++b) {
    BandControls& bc = controls_.bands[b];
    if (Is(source, bc.delayUnitLabel)) {
      bc.delayUnitLabel->SetTextColour(kHoverColour);
      ShowHint(kDelayUnitHint);
      return;
    }
    if (Is(source, bc.slopeLine)) {
      ShowHint(kSlopeHint);
      return;
    }
  }
}

void DlgCrossover::OnPointerExit(platform::HWND source) {
  for (int b = 0; b < kBandCount; ++b) {
    BandControls& bc = controls_.bands[b];
    if (Is(source, bc.prototypeArrow)) {
      const bool listHidden =
          !bc.prototypeList || !platform::IsWindowVisible(bc.prototypeList->window());
      // The arrow stays lit while its list is open, though the pointer has left it; OnListClosed
      // puts it out later. A missing list counts as hidden.
      if (!BandLocked(b) && listHidden) bc.prototypeArrow->SetCheck(0);
      return;
    }
    if (Is(source, bc.delayUnitLabel)) {
      bc.delayUnitLabel->SetTextColour(textColour_);
      ShowHint("");
      return;
    }
    if (Is(source, bc.slopeLine)) {
      ShowHint("");
      return;
    }
  }
}

void DlgCrossover::OnPointerOver(platform::HWND source) {
  for (int b = 0; b < kBandCount; ++b) {
    BandControls& bc = controls_.bands[b];
    if (!Is(source, bc.prototypeArrow)) continue;
    // The low bit of the frame is taken as the lit state: frames 0 and 2 are switched on, 1 and 3
    // are left alone, so repeated notices do not set the check again.
    if (!BandLocked(b) && (bc.prototypeArrow->CurrentFrame() & 1) == 0)
      bc.prototypeArrow->SetCheck(1);
    return;
  }
}

void DlgCrossover::OnListClosed(platform::HWND source) {
  for (int b = 0; b < kBandCount; ++b) {
    BandControls& bc = controls_.bands[b];
    const bool prototype = Is(source, bc.prototypeList);
    if (!prototype && !Is(source, bc.slopeList)) continue;
    // Closed because a press on its own opener took the focus: that press's
    // click, the next notice, must leave it closed. After Escape, Enter or a
    // choice the focus stays with the list, and the next click opens it.
    const platform::HWND opener = prototype ? (bc.prototypeArrow ? bc.prototypeArrow->window() : nullptr)
                                         : (bc.slopeLine ? bc.slopeLine->window() : nullptr);
    if (opener != nullptr && platform::GetFocus() == opener) lastClosedList_ = source;
    // Of the two list openers, the arrow is the one with a checked state to clear. In a locked
    // band it is left as it is.
    if (prototype && !BandLocked(b) && bc.prototypeArrow) bc.prototypeArrow->SetCheck(0);
    return;
  }
}

// Window events.

void DlgCrossover::OnLButtonDown(int x, int y, platform::WPARAM) {
  // The knob set is built last and destroyed first, so window events can arrive while it is null;
  // the handlers below test for that too.
  if (knobs_) knobs_->Press(x, y);
}

void DlgCrossover::OnLButtonUp(int, int, platform::WPARAM) {
  if (knobs_) knobs_->Release();
}

void DlgCrossover::OnLButtonDblClk(int x, int y, platform::WPARAM) {
  if (knobs_ && !knobs_->Dragging()) knobs_->DoubleClick(x, y);
}

void DlgCrossover::OnMouseMove(int x, int y, platform::WPARAM keys) {
  if (!knobs_) return;
  // The button went up where the editor did not see it: the drag is over.
  if (knobs_->Dragging() && (keys & platform::MK_LBUTTON) == 0) {
    knobs_->Release();
    return;
  }
  knobs_->Drag(x, y);
}

void DlgCrossover::OnCaptureChanged(platform::HWND newCapture) {
  // Also true when the capture is simply released, as the new owner is then null. A capture that
  // comes to the editor itself leaves the drag running.
  if (knobs_ && newCapture != window()) knobs_->EndDrag();
}

// Takes editor client coordinates and turns each control's screen rectangle into the same system.
// Right and bottom edges lie outside: a control from x = 100 to 120 is hit at 119 but not at 120.
// Hidden controls are skipped.
platform::HWND DlgCrossover::WheelControlAt(int x, int y) const {
  const platform::POINT point{x, y};
  auto under = [&](platform::HWND control) {
    if (control == nullptr || !platform::IsWindowVisible(control)) return false;
    platform::RECT r{};
    platform::GetWindowRect(control, &r);
    platform::POINT topLeft{r.left, r.top};
    platform::POINT bottomRight{r.right, r.bottom};
    platform::ScreenToClient(window(), &topLeft);
    platform::ScreenToClient(window(), &bottomRight);
    return point.x >= topLeft.x && point.x < bottomRight.x && point.y >= topLeft.y &&
           point.y < bottomRight.y;
  };
  for (const BandControls& bc : controls_.bands) {
    if (bc.gainSlider && under(bc.gainSlider->window())) return bc.gainSlider->window();
    if (bc.delayField && under(bc.delayField->window())) return bc.delayField->window();
  }
  return nullptr;
}

void DlgCrossover::OnMouseWheel(int x, int y, platform::WPARAM wParam) {
  // The wheel reaches the editor from whatever window has the focus; over a
  // gain slider or a delay field it steps that control, elsewhere the
  // selected knob.
  if (const platform::HWND control = WheelControlAt(x, y)) {
    platform::POINT screen{x, y};
    // WM_MOUSEWHEEL carries screen coordinates, so the client point is converted back before the
    // message is passed on.
    platform::ClientToScreen(window(), &screen);
    // The casts keep the low 16 bits, so a point left of or above the primary monitor survives:
    // -10 travels as 65526 and is -10 again when read as a signed 16-bit number.
    platform::SendMessageA(control, platform::WM_MOUSEWHEEL, wParam,
                        platform::MAKELPARAM(static_cast<platform::WORD>(screen.x),
                                          static_cast<platform::WORD>(screen.y)));
    return;
  }
  if (knobs_) knobs_->Wheel(wParam);
}

void DlgCrossover::OnKillFocus() {
  if (knobs_) knobs_->Deselect();
}

platform::LRESULT DlgCrossover::OnKeyDown(platform::WPARAM virtualKey, platform::LPARAM) {
  if (knobs_) knobs_->Key(static_cast<int>(virtualKey));
  return 0;
}

int DlgCrossover::OnClose() {
  // Hiding the window brings a WM_SHOWWINDOW with 0, through which OnShowWindow pauses the
  // analyser. The window and its controls stay alive for the next showing.
  if (window() != nullptr) platform::ShowWindow(window(), platform::SW_HIDE);
  return 0;
}

void DlgCrossover::OnShowWindow(platform::WPARAM show) {
  // The flag is turned round: show 0 gives paused 1, any other value gives 0.
  if (window() != nullptr && display_) display_->SetAnalysisPaused(show == 0 ? 1 : 0);
}

void DlgCrossover::OnNcLButtonDblClk(platform::WPARAM, platform::LPARAM) {
  if (window() == nullptr || !display_) return;
  platform::RECT client{0, 0, 0, 0};
  platform::GetClientRect(window(), &client);
  // A collapsed window is recognised by a client area of height 0; with any other height, such as
  // 365, the analyser runs. The rectangle starts as zeros, so a failed query also counts as
  // collapsed.
  display_->SetAnalysisPaused(client.bottom - client.top == 0 ? 1 : 0);
}

}  // namespace trivo
