// Cardinal splines through points, as curves are drawn: between neighbours
// P[i] and P[i+1] a cubic Bezier with the inner control points
//   P[i] + t/3 (P[i+1] - P[i-1])   and   P[i+1] - t/3 (P[i+2] - P[i]),
// where t is the tension (0.5 is the platform's default; 0 gives straight
// segments, which are emitted as lines). An open curve repeats its end points
// past the ends; a closed one wraps around. Internal to the layer.
#pragma once

#include "platform/imports/cairo_imports.h"

#include "platform/gdiplus/gdiplus_internal.h"

namespace platform {

// Appends the spline through `count` (at least 2) device points to the path.
void AppendCardinalSpline(cairo_t* cr, const DevicePoint* points, int count, double tension,
                          bool closed);

}  // namespace platform
