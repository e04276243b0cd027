// The window class of one widget kind, shared by its objects: registered by
// the first object (or found registered already), counted per live object,
// unregistered when the last counted object goes.
#pragma once

#include "platform/windows/user_api.h"

namespace trivo {

class WidgetClass {
 public:
  // `name` must outlive the object (a string literal).
  WidgetClass(const char* name, platform::WNDPROC procedure) : name_(name), procedure_(procedure) {}

  // Registers the class (styles CS_DBLCLKS, CS_HREDRAW, CS_VREDRAW, arrow
  // cursor, no icon, no background brush) under `instance`, or finds it
  // registered. False when neither works.
  bool Ensure(platform::HINSTANCE instance) const;

  // One more object uses the class.
  void Count() { ++live_; }
  // One object less; the last one unregisters the class.
  void Uncount(platform::HINSTANCE instance);

  const char* name() const { return name_; }
  int live() const { return live_; }

 private:
  const char* name_;
  platform::WNDPROC procedure_;
  int live_ = 0;
};

}  // namespace trivo
