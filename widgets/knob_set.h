// KnobSet: the editor's rotary knobs, which are not windows. The set keeps
// its knobs in creation order, draws their dots into the host window's back
// buffer, and turns the host's mouse, wheel and key events (forwarded by the
// host) into knob turns. Every user action that turns a knob posts
// MSG_KNOB_CHANGED to the host (wParam = knob id, lParam = 0); SetValue,
// used by the editor and the settings, posts nothing. User-interface thread
// only; GDI+ must be running for the whole life of the set.
#pragma once

#include <memory>
#include <vector>

#include "platform/windows/user_api.h"
#include "widgets/gdiplus_bitmap.h"
#include "widgets/knob.h"

namespace trivo {

class KnobSet {
 public:
  // Resource id of the dot image (type "PNG") in the library's resources.
  static constexpr platform::WORD kPointerImageId = 145;

  // A set without knobs for `host` (capture, repaint and notices go there).
  // The dot image is loaded when the library has it; without it the knobs
  // draw nothing over their background and no dot can be grabbed.
  explicit KnobSet(platform::HWND host);
  ~KnobSet();
  KnobSet(const KnobSet&) = delete;
  KnobSet& operator=(const KnobSet&) = delete;

  // Adds a knob over `rectangle` of `target` (the host's back buffer, which
  // must already show the background) and draws it. The new knob has the
  // angles as its value range, the middle as default, linear mapping; the
  // caller may then set range, default and mapping before SetValue.
  Knob* AddKnob(const platform::RECT& rectangle, platform::HDC target, double minimumAngle,
                double maximumAngle, int id);
  // The first knob with the id; null when none has it.
  Knob* Find(int id);
  const Knob* Find(int id) const;

  // Moves knob `id` to value `v` (clamped to its range) and draws it.
  void SetValue(int id, double v);
  // The knob's value; 0.0 for an id no knob has.
  double ValueOf(int id) const;

  // Host mouse events in client coordinates.
  void Press(int x, int y);
  void Release();
  // The drag is over without a release of the capture: the host lost the
  // capture, or the left button is up. The knob stays where it is.
  void EndDrag();
  void Drag(int x, int y);
  void DoubleClick(int x, int y);
  // wParam of WM_MOUSEWHEEL: turns the selected knob.
  void Wheel(platform::WPARAM wParam);
  // VK_UP / VK_DOWN turn the selected knob; other keys do nothing.
  void Key(int virtualKey);
  // No knob receives the wheel and the arrow keys any more.
  void Deselect();
  // Releases every knob and the dot image.
  void Destroy();

  bool Dragging() const { return dragging_ != 0; }
  int SelectedKnob() const { return selectedKnob_; }
  bool HasPointerImage() const { return pointerImage_ != nullptr; }

 private:
  void Draw(Knob& knob);
  void ApplyAndNotify(Knob& knob);
  bool OnDot(const Knob& knob, int x, int y) const;

  std::vector<std::unique_ptr<Knob>> knobs_;  // creation order
  Knob* dragKnob_ = nullptr;
  platform::HWND host_;
  int dragging_ = 0;
  std::unique_ptr<CGdiPlusBitmapResource> pointerImage_;
  int selectedKnob_ = -1;
};

}  // namespace trivo
