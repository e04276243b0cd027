#include "widgets/knob.h"

#include <algorithm>
#include <cmath>

namespace trivo {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;
constexpr double kLogEpsilon = 1e-12;

}  // namespace

KnobGeometry Knob::Geometry() const {
  const int width = rectangle.right - rectangle.left;
  const int height = rectangle.bottom - rectangle.top;
  return KnobGeometry{static_cast<float>(rectangle.left) + static_cast<float>(width) * 0.5f,
                      static_cast<float>(rectangle.top) + static_cast<float>(height) * 0.5f,
                      std::min(width, height) / 2 - 4};
}

DotPosition Knob::Dot() const {
  const KnobGeometry g = Geometry();
  const float a = static_cast<float>(angle);
  const float r = static_cast<float>(g.radius);
  return DotPosition{g.centreX - r * std::sin(a), g.centreY + r * std::cos(a)};
}

bool Knob::Contains(int x, int y) const {
  return x >= rectangle.left && x < rectangle.right && y >= rectangle.top && y < rectangle.bottom;
}

void Knob::ApplyAngle() {
  if (angle > maximumAngle) angle = maximumAngle;
  if (angle < minimumAngle) angle = minimumAngle;
  const double t = (angle - minimumAngle) / (maximumAngle - minimumAngle);
  if (logarithmic) {
    const double low = std::log10(minimumValue);
    const double high = std::log10(maximumValue);
    value = std::pow(10.0, low + t * (high - low));
  } else {
    value = minimumValue + t * (maximumValue - minimumValue);
  }
}

void Knob::SetValueAndAngle(double v) {
  value = v;
  double t;
  if (logarithmic) {
    const double low = std::log10(minimumValue + kLogEpsilon);
    const double high = std::log10(maximumValue + kLogEpsilon);
    t = (std::log10(v + kLogEpsilon) - low) / (high - low);
  } else {
    t = (v - minimumValue) / (maximumValue - minimumValue);
  }
  angle = minimumAngle + t * (maximumAngle - minimumAngle);
  if (angle > maximumAngle) {
    angle = maximumAngle;
    value = maximumValue;
  }
  if (angle < minimumAngle) {
    angle = minimumAngle;
    value = minimumValue;
  }
  // A value with no place on the sweep (not a number, or not positive on a
  // logarithmic knob) ends at the minimum like any value below the range.
  if (std::isnan(angle)) {
    angle = minimumAngle;
    value = minimumValue;
  }
}

double Knob::DragAngle(int x, int y) const {
  const KnobGeometry g = Geometry();
  const float px = static_cast<float>(x);
  const float py = static_cast<float>(y);
  const float dx = g.centreX - px;
  const float dy = g.centreY - py;
  const float distance = std::sqrt(dx * dx + dy * dy);
  double next = angle;
  if (px < g.centreX && py > g.centreY) {
    next = std::asin(dx / distance);
  } else if (px < g.centreX && py < g.centreY) {
    next = std::acos((py - g.centreY) / distance);
  } else if (px > g.centreX && py > g.centreY) {
    next = kTwoPi + std::asin(dx / distance);
  } else if (px > g.centreX && py < g.centreY) {
    next = kTwoPi - std::acos((py - g.centreY) / distance);
  }
  // Refuse a jump across the gap between the two ends of the sweep.
  if (std::fabs(next - angle) > kPi) next = angle;
  return next;
}

}  // namespace trivo
