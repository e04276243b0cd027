#include "engine/warm_start.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace trivo {

namespace {

constexpr double kForgotten = 1e-6;

void CopyDoubles(double* dst, const double* src, int count) {
  std::memcpy(dst, src, static_cast<std::size_t>(count) * sizeof(double));
}

// The largest pole radius of 1 + a1 z^-1 + a2 z^-2 (a first-order section has
// a2 = 0 and its pole at -a1).
double PoleRadius(const CascadeSection& s) {
  const double discriminant = s.a1 * s.a1 - 4.0 * s.a2;
  if (discriminant < 0) return std::sqrt(s.a2);  // a complex pair: |z|^2 = a2
  const double root = std::sqrt(discriminant);
  return std::max(std::fabs(-s.a1 + root), std::fabs(-s.a1 - root)) / 2.0;
}

}  // namespace

void AppendInput(InputHistory& history, const double* x, int n) {
  if (history.samples == nullptr || n <= 0) return;
  if (n >= kWarmStartHistory) {
    CopyDoubles(history.samples, x + (n - kWarmStartHistory), kWarmStartHistory);
    history.end = 0;
    return;
  }
  const int first = std::min(n, kWarmStartHistory - history.end);
  CopyDoubles(history.samples + history.end, x, first);
  CopyDoubles(history.samples, x + first, n - first);
  history.end = (history.end + n) % kWarmStartHistory;
}

int WarmStartLength(const SectionCascade& cascade) {
  const int count = CascadeLength(cascade);
  if (count == 0) return 0;
  double radius = 0;
  for (int k = 0; k < count; ++k) radius = std::max(radius, PoleRadius(cascade.sections[k]));
  if (radius <= kForgotten) return 1;
  if (!(radius < 1.0)) return kWarmStartHistory;
  // A double pole (Linkwitz-Riley runs each Butterworth pole twice) decays
  // as n r^n: solve n r^n = kForgotten by a few fixed-point steps.
  const double decay = -std::log(radius);
  double length = -std::log(kForgotten) / decay;
  for (int i = 0; i < 4 && length < kWarmStartHistory; ++i) length = (std::log(length) - std::log(kForgotten)) / decay;
  return length >= kWarmStartHistory ? kWarmStartHistory : static_cast<int>(length) + 1;
}

void WarmStart(const SectionCascade& cascade, const InputHistory& history, int length, CascadeMemory& memory) {
  const WarmStartLane lane = WarmStartLaneOf(cascade, history, length, memory);
  WarmStartTogether(PlainWarmStartLanes(), &lane, 1);
}

WarmStartLane WarmStartLaneOf(const SectionCascade& cascade, const InputHistory& history, int length,
                              CascadeMemory& memory) {
  return WarmStartLane{&cascade, history.samples, history.end, length, &memory};
}

void WarmStartTogether(const WarmStartLanesVariant& variant, const WarmStartLane* lanes, int count) {
  WarmStartCascadeLanes(variant, lanes, count, kWarmStartHistory);
}

}  // namespace trivo
