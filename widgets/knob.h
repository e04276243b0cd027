// Knob: one rotary knob of a KnobSet, a square of the host window's back
// buffer whose body is painted in the host's background; only the dot, a
// small pointer image on a circle around the centre, is drawn by the knob.
//
// Angles are radians clockwise on the screen from straight down: 0 puts the
// dot below the centre, pi/2 left of it, pi above, 3pi/2 right of it. The
// value follows the angle linearly or logarithmically between the value at
// the minimum angle and the value at the maximum angle.
#pragma once

#include "platform/gdi/gdi_api.h"
#include "widgets/owned_memory_dc.h"

namespace trivo {

// Centre and dot-circle radius of a knob's square, in single precision as
// the knob draws and hit-tests them.
struct KnobGeometry {
  float centreX;
  float centreY;
  int radius;  // min(width, height) / 2 - 4, truncated toward zero
};

struct DotPosition {
  float x;
  float y;
};

struct Knob {
  // Angle change of one key press or one wheel notch: 1 / (4 pi).
  static constexpr double kStep = 0.07957747154594767;

  int id = 0;
  platform::RECT rectangle{0, 0, 0, 0};  // host client and back buffer coordinates
  platform::HDC targetDc = nullptr;      // the host's back buffer, not owned
  OwnedMemoryDc savedBackground;      // the square as it was when the knob was added
  double minimumAngle = 0.0;
  double maximumAngle = 0.0;
  double angle = 0.0;  // within [minimumAngle, maximumAngle] after every operation
  double step = kStep;
  double minimumValue = 0.0;
  double maximumValue = 0.0;
  double value = 0.0;
  double defaultValue = 0.0;
  int logarithmic = 0;

  KnobGeometry Geometry() const;
  DotPosition Dot() const;
  bool Contains(int x, int y) const;

  // Clamps the angle into the sweep and derives the value from it.
  void ApplyAngle();
  // Stores `v` and moves the angle to it; a value beyond either end of the
  // range puts the knob at that end with that end's value.
  void SetValueAndAngle(double v);
  // The angle of the pointer at (x, y) seen from the centre; the current
  // angle on the lines through the centre and for a jump of more than pi.
  double DragAngle(int x, int y) const;
};

}  // namespace trivo
