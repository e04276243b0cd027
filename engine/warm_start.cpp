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

// The cascade's state after running from rest over x: every sample goes
// through all sections before the next one, each section by the same
// operations as CascadeFilterInPlace (so the state is bit-identical to it),
// but the sections' recurrences overlap instead of running one after the
// other over the whole input, and no output is stored.
template <int kSections>
void RunFromRest(const CascadeSection* sections, const double* x, int n, CascadeMemory& memory) {
  double m0[kSections] = {}, m1[kSections] = {};
  for (int i = 0; i < n; ++i) {
    double v = x[i];
    for (int k = 0; k < kSections; ++k) {
      const CascadeSection& c = sections[k];
      const double y = c.b0 * v + m0[k];
      m0[k] = (c.b1 * v - c.a1 * y) + m1[k];
      m1[k] = c.b2 * v - c.a2 * y;
      v = y;
    }
  }
  for (int k = 0; k < kSections; ++k) {
    memory.d0[k] = m0[k];
    memory.d1[k] = m1[k];
  }
}

using RunFromRestFunction = void (*)(const CascadeSection*, const double*, int, CascadeMemory&);

// RunFromRest by section count (index 1..kMaxCascadeSections).
constexpr RunFromRestFunction kRunFromRest[] = {
    nullptr,        RunFromRest<1>, RunFromRest<2>, RunFromRest<3>, RunFromRest<4>,
    RunFromRest<5>, RunFromRest<6>, RunFromRest<7>, RunFromRest<8>};
static_assert(sizeof kRunFromRest / sizeof kRunFromRest[0] == kMaxCascadeSections + 1,
              "one runner per section count");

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

void WarmStart(const SectionCascade& cascade, const InputHistory& history, int length, double* scratch,
               CascadeMemory& memory) {
  memory = CascadeMemory{};
  if (history.samples == nullptr || scratch == nullptr || length <= 0) return;
  length = std::min(length, kWarmStartHistory);
  // The newest `length` samples, oldest first, out of the ring.
  const int start = (history.end - length + kWarmStartHistory) % kWarmStartHistory;
  const int first = std::min(length, kWarmStartHistory - start);
  CopyDoubles(scratch, history.samples + start, first);
  CopyDoubles(scratch + first, history.samples, length - first);
  const int count = CascadeLength(cascade);
  if (count > 0) kRunFromRest[count](cascade.sections, scratch, length, memory);
}

}  // namespace trivo
