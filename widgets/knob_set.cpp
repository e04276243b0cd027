#include "widgets/knob_set.h"

#include "platform/gdiplus/gdiplus.h"
#include "widgets/gdiplus_graphics.h"
#include "widgets/library_instance.h"
#include "widgets/widget_messages.h"

namespace trivo {

using namespace platform;

KnobSet::KnobSet(HWND host) : host_(host) {
  auto image = std::make_unique<CGdiPlusBitmapResource>();
  if (image->Load(kPointerImageId, "PNG", LibraryInstance())) pointerImage_ = std::move(image);
}

KnobSet::~KnobSet() { Destroy(); }

Knob* KnobSet::AddKnob(const RECT& rectangle, HDC target, double minimumAngle, double maximumAngle,
                       int id) {
  auto knob = std::make_unique<Knob>();
  knob->id = id;
  knob->rectangle = rectangle;
  knob->targetDc = target;
  knob->minimumAngle = minimumAngle;
  knob->maximumAngle = maximumAngle;
  knob->angle = minimumAngle;
  knob->minimumValue = minimumAngle;
  knob->maximumValue = maximumAngle;
  knob->value = minimumAngle;
  knob->defaultValue = (minimumAngle + maximumAngle) / 2;
  const int width = rectangle.right - rectangle.left;
  const int height = rectangle.bottom - rectangle.top;
  if (knob->savedBackground.CreateCompatible(target, width, height))
    BitBlt(knob->savedBackground.dc(), 0, 0, width, height, target, rectangle.left, rectangle.top,
           SRCCOPY);
  knobs_.push_back(std::move(knob));
  Knob* added = knobs_.back().get();
  Draw(*added);
  return added;
}

Knob* KnobSet::Find(int id) {
  for (const auto& knob : knobs_)
    if (knob->id == id) return knob.get();
  return nullptr;
}

const Knob* KnobSet::Find(int id) const {
  for (const auto& knob : knobs_)
    if (knob->id == id) return knob.get();
  return nullptr;
}

void KnobSet::SetValue(int id, double v) {
  Knob* knob = Find(id);
  if (!knob) return;
  knob->SetValueAndAngle(v);
  Draw(*knob);
}

double KnobSet::ValueOf(int id) const {
  const Knob* knob = Find(id);
  return knob ? knob->value : 0.0;
}

void KnobSet::Draw(Knob& knob) {
  const RECT& r = knob.rectangle;
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  if (knob.savedBackground.dc())
    BitBlt(knob.targetDc, r.left, r.top, width, height, knob.savedBackground.dc(), 0, 0, SRCCOPY);
  if (pointerImage_) {
    const DotPosition dot = knob.Dot();
    GdiPlusGraphics graphics(knob.targetDc);
    if (graphics.get())
      GdipDrawImage(graphics.get(), pointerImage_->bitmap(),
                    dot.x - static_cast<REAL>(pointerImage_->Width() / 2),
                    dot.y - static_cast<REAL>(pointerImage_->Height() / 2));
  }
  InvalidateRect(host_, &r, FALSE);
  UpdateWindow(host_);
}

void KnobSet::ApplyAndNotify(Knob& knob) {
  knob.ApplyAngle();
  Draw(knob);
  PostMessage(host_, MSG_KNOB_CHANGED, static_cast<WPARAM>(knob.id), 0);
}

bool KnobSet::OnDot(const Knob& knob, int x, int y) const {
  if (!pointerImage_) return false;  // nothing shown, nothing to grab
  const DotPosition dot = knob.Dot();
  const float halfWidth = static_cast<float>(pointerImage_->Width() / 2);
  const float halfHeight = static_cast<float>(pointerImage_->Height() / 2);
  const int left = static_cast<int>(dot.x - halfWidth - 1);
  const int top = static_cast<int>(dot.y - halfHeight - 1);
  const int right = static_cast<int>(dot.x + halfWidth + 1);
  const int bottom = static_cast<int>(dot.y + halfHeight + 1);
  return x >= left && x < right && y >= top && y < bottom;
}

void KnobSet::Press(int x, int y) {
  selectedKnob_ = -1;
  if (dragging_) return;
  for (const auto& knob : knobs_) {
    if (!knob->Contains(x, y)) continue;
    selectedKnob_ = knob->id;
    if (OnDot(*knob, x, y)) {
      dragging_ = 1;
      SetCapture(host_);
      dragKnob_ = knob.get();
    }
    return;
  }
}

void KnobSet::Release() {
  if (!dragging_) return;
  EndDrag();
  ReleaseCapture();
}

void KnobSet::EndDrag() {
  dragKnob_ = nullptr;
  dragging_ = 0;
}

void KnobSet::Drag(int x, int y) {
  if (!dragging_ || !dragKnob_) return;
  dragKnob_->angle = dragKnob_->DragAngle(x, y);
  ApplyAndNotify(*dragKnob_);
}

void KnobSet::DoubleClick(int x, int y) {
  for (const auto& knob : knobs_) {
    if (!knob->Contains(x, y)) continue;
    dragKnob_ = knob.get();
    SetValue(knob->id, knob->defaultValue);
    PostMessage(host_, MSG_KNOB_CHANGED, static_cast<WPARAM>(knob->id), 0);
    return;
  }
}

void KnobSet::Wheel(WPARAM wParam) {
  if (selectedKnob_ == -1) return;
  Knob* knob = Find(selectedKnob_);
  if (!knob) return;
  const WPARAM keys = LOWORD(wParam);
  double factor = 1.0;
  if (keys & MK_CONTROL) factor = 4.0;
  if (keys & MK_SHIFT) factor = 8.0;
  knob->angle += factor * knob->step * GET_WHEEL_DELTA_WPARAM(wParam) / 120.0;
  ApplyAndNotify(*knob);
}

void KnobSet::Key(int virtualKey) {
  if (selectedKnob_ == -1) return;
  Knob* knob = Find(selectedKnob_);
  if (!knob || (virtualKey != VK_UP && virtualKey != VK_DOWN)) return;
  double factor = virtualKey == VK_UP ? 1.0 : -1.0;
  const bool control = GetKeyState(VK_LCONTROL) < 0 || GetKeyState(VK_RCONTROL) < 0;
  const bool shift = GetKeyState(VK_LSHIFT) < 0 || GetKeyState(VK_RSHIFT) < 0;
  if (control)
    factor *= 4.0;
  else if (shift)
    factor *= 8.0;
  knob->angle += factor * knob->step;
  ApplyAndNotify(*knob);
}

void KnobSet::Deselect() { selectedKnob_ = -1; }

void KnobSet::Destroy() {
  if (dragging_) ReleaseCapture();
  dragging_ = 0;
  dragKnob_ = nullptr;
  selectedKnob_ = -1;
  knobs_.clear();
  pointerImage_.reset();
}

}  // namespace trivo
