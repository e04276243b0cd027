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

template <typename Control>
bool Is(kvwin::HWND source, const std::unique_ptr<Control>& control) {
  return source != nullptr && control && control->window() == source;
}

constexpr const char* kDelayUnitHint = "Click to change delay UM";
constexpr const char* kSlopeHint = "Click to change filter slope";
constexpr kvwin::ARGB kHoverColour = 0xFF2D2DB4;

}  // namespace

kvwin::LRESULT DlgCrossover::OnUserMessage(kvwin::HWND, kvwin::UINT message, kvwin::WPARAM wParam,
                                           kvwin::LPARAM lParam) {
  const kvwin::HWND source = reinterpret_cast<kvwin::HWND>(lParam);
  // A list closes itself when its opener takes the focus on a press; the
  // opener's click, the very next notice, must then leave it closed.
  closedJustBefore_ = lastClosedList_;
  lastClosedList_ = nullptr;
  switch (message) {
    case MSG_CLICKED:
      OnClicked(source, wParam);
      return 1;
    case MSG_SLIDER_MOVED:
      OnSliderMoved(wParam);
      return 1;
    case MSG_LIST_CHOSEN:
      OnListChosen(source, static_cast<int>(static_cast<kvwin::LPARAM>(wParam)));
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

void DlgCrossover::OnClicked(kvwin::HWND source, kvwin::WPARAM state) {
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
    crossover_.SetCrossoverLock(ch, k + 1, CheckState(state), kLinked);
    Redesign();
    RefreshResponse();
    return;
  }
  for (int n = 0; n < kChannelCount; ++n) {
    if (Is(source, c.muteAll[n])) {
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

bool DlgCrossover::OnBandClicked(kvwin::HWND source, kvwin::WPARAM state) {
  const int ch = CurrentChannel();
  for (int b = 0; b < kBandCount; ++b) {
    BandControls& bc = controls_.bands[b];
    const bool locked = BandLocked(b);
    if (Is(source, bc.phase)) {
      if (locked) {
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
      int kind = bc.filterKind->current_frame() + 1;
      if (kind == 5) kind = kHighPass;
      crossover_.SetFilterKind(ch, b, kind, kLinked);
      SelectBand(b);
      Redesign();
      RefreshResponse();
      return true;
    }
    if (Is(source, bc.bandLock)) {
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
      if (!locked) ToggleDelayUnit(b);
      return true;
    }
  }
  return false;
}

void DlgCrossover::ToggleList(KVListBox& list) {
  const kvwin::HWND w = list.window();
  if (w == nullptr) return;
  if (kvwin::IsWindowVisible(w)) {
    CloseList(list);
    return;
  }
  if (closedJustBefore_ == w) return;
  kvwin::ShowWindow(w, kvwin::SW_SHOW);
  kvwin::SetWindowPos(w, kvwin::HWND_TOP, 0, 0, 0, 0, kvwin::SWP_NOMOVE | kvwin::SWP_NOSIZE);
  kvwin::SetFocus(w);
  // Nothing lit, as nothing is chosen yet: what is lit is what Enter picks.
  list.set_highlighted_row(-1);
  list.HighlightRow(-1);
}

void DlgCrossover::CloseList(KVListBox& list) {
  if (list.window() == nullptr) return;
  kvwin::PostMessageA(window(), MSG_LIST_CLOSED, 0, reinterpret_cast<kvwin::LPARAM>(list.window()));
  kvwin::ShowWindow(list.window(), kvwin::SW_HIDE);
}

void DlgCrossover::ToggleDelayUnit(int band) {
  BandControls& bc = controls_.bands[band];
  if (!bc.delayField || !bc.delayUnitLabel) return;
  ui_.delayInMs[band] = ui_.delayInMs[band] == 0 ? 1 : 0;
  ShowDelay(band);
}

void DlgCrossover::OnSliderMoved(kvwin::WPARAM index) {
  if (index >= static_cast<kvwin::WPARAM>(kBandCount)) return;
  const int b = static_cast<int>(index);
  ImageSlider* slider = controls_.bands[b].gainSlider.get();
  if (slider == nullptr) return;
  if (BandLocked(b)) {
    slider->SetValue(static_cast<float>(Band(b).gainDb));
    return;
  }
  crossover_.SetBandGain(CurrentChannel(), b, slider->value(), kLockWalkAndLink);
  SelectBand(b);
  RefreshResponse();
}

void DlgCrossover::OnListChosen(kvwin::HWND source, int row) {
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

void DlgCrossover::OnEditCommit(kvwin::HWND source, kvwin::WPARAM wParam) {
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
  hint.SetText("%s", text);
  const kvwin::RECT area = hint.Bounds();
  kvwin::InvalidateRect(display_->window(), &area, kvwin::FALSE);
  kvwin::UpdateWindow(display_->window());
}

void DlgCrossover::OnPointerEnter(kvwin::HWND source) {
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

void DlgCrossover::OnPointerExit(kvwin::HWND source) {
  for (int b = 0; b < kBandCount; ++b) {
    BandControls& bc = controls_.bands[b];
    if (Is(source, bc.prototypeArrow)) {
      const bool listHidden =
          !bc.prototypeList || !kvwin::IsWindowVisible(bc.prototypeList->window());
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

void DlgCrossover::OnPointerOver(kvwin::HWND source) {
  for (int b = 0; b < kBandCount; ++b) {
    BandControls& bc = controls_.bands[b];
    if (!Is(source, bc.prototypeArrow)) continue;
    if (!BandLocked(b) && (bc.prototypeArrow->CurrentFrame() & 1) == 0)
      bc.prototypeArrow->SetCheck(1);
    return;
  }
}

void DlgCrossover::OnListClosed(kvwin::HWND source) {
  for (int b = 0; b < kBandCount; ++b) {
    BandControls& bc = controls_.bands[b];
    const bool prototype = Is(source, bc.prototypeList);
    if (!prototype && !Is(source, bc.slopeList)) continue;
    // Closed because a press on its own opener took the focus: that press's
    // click, the next notice, must leave it closed. After Escape, Enter or a
    // choice the focus stays with the list, and the next click opens it.
    const kvwin::HWND opener = prototype ? (bc.prototypeArrow ? bc.prototypeArrow->window() : nullptr)
                                         : (bc.slopeLine ? bc.slopeLine->window() : nullptr);
    if (opener != nullptr && kvwin::GetFocus() == opener) lastClosedList_ = source;
    if (prototype && !BandLocked(b) && bc.prototypeArrow) bc.prototypeArrow->SetCheck(0);
    return;
  }
}

// Window events.

void DlgCrossover::OnLButtonDown(int x, int y, kvwin::WPARAM) {
  if (knobs_) knobs_->Press(x, y);
}

void DlgCrossover::OnLButtonUp(int, int, kvwin::WPARAM) {
  if (knobs_) knobs_->Release();
}

void DlgCrossover::OnLButtonDblClk(int x, int y, kvwin::WPARAM) {
  if (knobs_ && !knobs_->Dragging()) knobs_->DoubleClick(x, y);
}

void DlgCrossover::OnMouseMove(int x, int y, kvwin::WPARAM keys) {
  if (!knobs_) return;
  // The button went up where the editor did not see it: the drag is over.
  if (knobs_->Dragging() && (keys & kvwin::MK_LBUTTON) == 0) {
    knobs_->Release();
    return;
  }
  knobs_->Drag(x, y);
}

void DlgCrossover::OnCaptureChanged(kvwin::HWND newCapture) {
  if (knobs_ && newCapture != window()) knobs_->EndDrag();
}

kvwin::HWND DlgCrossover::WheelControlAt(int x, int y) const {
  const kvwin::POINT point{x, y};
  auto under = [&](kvwin::HWND control) {
    if (control == nullptr || !kvwin::IsWindowVisible(control)) return false;
    kvwin::RECT r{};
    kvwin::GetWindowRect(control, &r);
    kvwin::POINT topLeft{r.left, r.top};
    kvwin::POINT bottomRight{r.right, r.bottom};
    kvwin::ScreenToClient(window(), &topLeft);
    kvwin::ScreenToClient(window(), &bottomRight);
    return point.x >= topLeft.x && point.x < bottomRight.x && point.y >= topLeft.y &&
           point.y < bottomRight.y;
  };
  for (const BandControls& bc : controls_.bands) {
    if (bc.gainSlider && under(bc.gainSlider->window())) return bc.gainSlider->window();
    if (bc.delayField && under(bc.delayField->window())) return bc.delayField->window();
  }
  return nullptr;
}

void DlgCrossover::OnMouseWheel(int x, int y, kvwin::WPARAM wParam) {
  // The wheel reaches the editor from whatever window has the focus; over a
  // gain slider or a delay field it steps that control, elsewhere the
  // selected knob.
  if (const kvwin::HWND control = WheelControlAt(x, y)) {
    kvwin::POINT screen{x, y};
    kvwin::ClientToScreen(window(), &screen);
    kvwin::SendMessageA(control, kvwin::WM_MOUSEWHEEL, wParam,
                        kvwin::MAKELPARAM(static_cast<kvwin::WORD>(screen.x),
                                          static_cast<kvwin::WORD>(screen.y)));
    return;
  }
  if (knobs_) knobs_->Wheel(wParam);
}

void DlgCrossover::OnKillFocus() {
  if (knobs_) knobs_->Deselect();
}

kvwin::LRESULT DlgCrossover::OnKeyDown(kvwin::WPARAM virtualKey, kvwin::LPARAM) {
  if (knobs_) knobs_->Key(static_cast<int>(virtualKey));
  return 0;
}

int DlgCrossover::OnClose() {
  if (window() != nullptr) kvwin::ShowWindow(window(), kvwin::SW_HIDE);
  return 0;
}

void DlgCrossover::OnShowWindow(kvwin::WPARAM show) {
  if (window() != nullptr && display_) display_->SetAnalysisPaused(show == 0 ? 1 : 0);
}

void DlgCrossover::OnNcLButtonDblClk(kvwin::WPARAM, kvwin::LPARAM) {
  if (window() == nullptr || !display_) return;
  kvwin::RECT client{0, 0, 0, 0};
  kvwin::GetClientRect(window(), &client);
  display_->SetAnalysisPaused(client.bottom - client.top == 0 ? 1 : 0);
}

}  // namespace trivo
