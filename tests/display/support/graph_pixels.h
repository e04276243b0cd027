// Where the display puts things, computed from the plot rectangle
// (21, 22)-(469, 142), 10 Hz .. 20 kHz and -38 .. +38 dB, for the tests.
#pragma once

#include <cmath>
#include <cstdint>

namespace trivo::graph_test {

// Marker pixel of a frequency and a level (the markers' rounding mappings).
inline int MarkerX(double hz) {
  return 21 + static_cast<int>(std::floor((std::log10(hz) - 1.0) * 449.0 / (std::log10(20000.0) - 1.0) + 0.5));
}
inline int MarkerY(double db) { return 22 + static_cast<int>(std::floor((38.0 - db) * 121.0 / 76.0 + 0.5)); }
// Frequency and level of a marker pixel.
inline double MarkerHz(int x) { return std::pow(10.0, 1.0 + (x - 21) * (std::log10(20000.0) - 1.0) / 449.0); }
inline double MarkerDb(int y) { return 38.0 - 76.0 * (y - 22) / 121.0; }

// Curve coordinates on screen (the graph's world transform).
inline double CurveX(double hz) { return 21.0 + (std::log10(hz) - 1.0) * 448.0 / (std::log10(20000.0) - 1.0); }
inline double CurveY(double db) { return 82.0 - db * 120.0 / 76.0; }

inline int ColourDistance(std::uint32_t a, std::uint32_t b) {
  auto d = [](int x, int y) { return x > y ? x - y : y - x; };
  return d((a >> 16) & 0xFF, (b >> 16) & 0xFF) + d((a >> 8) & 0xFF, (b >> 8) & 0xFF) + d(a & 0xFF, b & 0xFF);
}

constexpr std::uint32_t kMarkerRgb = 0x252AFE;
constexpr std::uint32_t kMarkerHotRgb = 0xFF6600;

}  // namespace trivo::graph_test
