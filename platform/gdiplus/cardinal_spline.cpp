/*
 * Turns a run of device points into cairo path segments, straight lines at zero tension and cubic
 * Beziers otherwise, and leaves stroking or filling to the caller.
 */
#include "platform/gdiplus/cardinal_spline.h"

namespace platform {

void AppendCardinalSpline(cairo_t* cr, const DevicePoint* points, int count, double tension,
                          bool closed) {
  if (count < 2) return;
  cairo_move_to(cr, points[0].x, points[0].y);
  // A closed curve has one more segment, back to the first point: 4 points give 4 segments closed
  // and 3 open.
  const int segments = closed ? count : count - 1;
  if (tension == 0.0) {
    for (int i = 1; i <= segments; ++i) {
      const DevicePoint& p = points[i % count];
      cairo_line_to(cr, p.x, p.y);
    }
  } else {
    const double k = tension / 3.0;
    auto at = [&](int i) -> const DevicePoint& {
      // C++ keeps the sign in %, hence the added count: i = -1 with count 4 gives (-1 + 4) % 4 =
      // 3.
      if (closed) return points[((i % count) + count) % count];
      return points[i < 0 ? 0 : (i >= count ? count - 1 : i)];
    };
    for (int i = 0; i < segments; ++i) {
      const DevicePoint& p0 = at(i - 1);
      const DevicePoint& p1 = at(i);
      const DevicePoint& p2 = at(i + 1);
      const DevicePoint& p3 = at(i + 2);
      cairo_curve_to(cr, p1.x + k * (p2.x - p0.x), p1.y + k * (p2.y - p0.y),
                     p2.x - k * (p3.x - p1.x), p2.y - k * (p3.y - p1.y), p2.x, p2.y);
    }
  }
  if (closed) cairo_close_path(cr);
}

}  // namespace platform
