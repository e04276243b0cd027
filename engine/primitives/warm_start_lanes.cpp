// The plain variant of the warm-start lanes, the choice among the variants and
// the argument checks.
#include "engine/primitives/warm_start_lanes.h"

#include <algorithm>

#include "engine/primitives/warm_start_lanes_entries.h"

namespace trivo {

namespace {

// The cascade continued from memory over x: every sample goes through all
// sections before the next one, each section by the operations of
// CascadeFilterInPlace (so the state is bit-identical to it), but the
// sections' recurrences overlap instead of running one after the other over
// the whole input, and no output is stored.
template <int kSections>
void RunOn(const CascadeSection* sections, const double* x, int n, CascadeMemory& memory) {
  double m0[kSections], m1[kSections];
  for (int k = 0; k < kSections; ++k) {
    m0[k] = memory.d0[k];
    m1[k] = memory.d1[k];
  }
  for (int i = 0; i < n; ++i) {
    double v = x[i];
    for (int k = 0; k < kSections; ++k) {
      // Taps and memories in locals, each expression written as
      // FilterSection's, so that even unoptimised code orders the operands
      // alike (which of two NaNs comes out depends on that order).
      const double b0 = sections[k].b0, b1 = sections[k].b1, b2 = sections[k].b2;
      const double a1 = sections[k].a1, a2 = sections[k].a2;
      const double d0 = m0[k], d1 = m1[k];
      const double y = b0 * v + d0;
      m0[k] = (b1 * v - a1 * y) + d1;
      m1[k] = b2 * v - a2 * y;
      v = y;
    }
  }
  for (int k = 0; k < kSections; ++k) {
    memory.d0[k] = m0[k];
    memory.d1[k] = m1[k];
  }
}

using RunOnFunction = void (*)(const CascadeSection*, const double*, int, CascadeMemory&);

// RunOn by section count (index 1..kMaxCascadeSections).
constexpr RunOnFunction kRunOn[] = {nullptr, RunOn<1>, RunOn<2>, RunOn<3>, RunOn<4>,
                                    RunOn<5>, RunOn<6>, RunOn<7>, RunOn<8>};
static_assert(sizeof kRunOn / sizeof kRunOn[0] == kMaxCascadeSections + 1, "one runner per section count");

// Each lane from rest over the ring's newest samples, oldest first: the part
// before the ring's end wraps round to its start.
void PlainWarmStartRun(const WarmStartLane* lanes, int count, int ringLength) {
  for (int i = 0; i < count; ++i) {
    const WarmStartLane& lane = lanes[i];
    *lane.memory = CascadeMemory{};
    const int sections = CascadeLength(*lane.cascade);
    if (sections == 0 || lane.length <= 0) continue;
    const int start = (lane.end - lane.length + ringLength) % ringLength;
    const int first = std::min(lane.length, ringLength - start);
    kRunOn[sections](lane.cascade->sections, lane.ring + start, first, *lane.memory);
    kRunOn[sections](lane.cascade->sections, lane.ring, lane.length - first, *lane.memory);
  }
}

}  // namespace

const WarmStartLanesVariant& PlainWarmStartLanes() {
  static const WarmStartLanesVariant kPlain = {"plain", PlainWarmStartRun};
  return kPlain;
}

const WarmStartLanesVariant* Avx2WarmStartLanes() {
#if defined(__x86_64__) || defined(__i386__)
  static const WarmStartLanesVariant kAvx2 = {"avx2", isa_avx2::WarmStartLanes};
  return &kAvx2;
#else
  return nullptr;
#endif
}

const WarmStartLanesVariant* Avx512WarmStartLanes() {
#if defined(__x86_64__) || defined(__i386__)
  static const WarmStartLanesVariant kAvx512 = {"avx512", isa_avx512::WarmStartLanes};
  return &kAvx512;
#else
  return nullptr;
#endif
}

const WarmStartLanesVariant& WarmStartLanesLike(const CascadeLanesVariant& kernel) {
  if (&kernel == Avx512CascadeLanes() && Avx512WarmStartLanes() != nullptr) return *Avx512WarmStartLanes();
  if (&kernel == Avx2CascadeLanes() && Avx2WarmStartLanes() != nullptr) return *Avx2WarmStartLanes();
  return PlainWarmStartLanes();
}

int RunnableWarmStartLanes(const WarmStartLanesVariant* variants[3]) {
  const CascadeLanesVariant* kernels[3];
  const int n = RunnableCascadeLanes(kernels);
  for (int i = 0; i < n; ++i) variants[i] = &WarmStartLanesLike(*kernels[i]);
  return n;
}

const WarmStartLanesVariant& ChosenWarmStartLanes() {
  static const WarmStartLanesVariant& chosen = WarmStartLanesLike(ChosenCascadeLanes());
  return chosen;
}

void WarmStartCascadeLanes(const WarmStartLanesVariant& variant, const WarmStartLane* lanes, int count,
                           int ringLength) {
  if (lanes == nullptr || count <= 0 || ringLength <= 0) return;
  // The lanes in batches, each made to the kernel's terms; a lane that
  // cannot run comes to rest here.
  constexpr int kBatch = 16;
  for (int first = 0; first < count; first += kBatch) {
    WarmStartLane checked[kBatch];
    int used = 0;
    for (int i = first; i < std::min(count, first + kBatch); ++i) {
      WarmStartLane lane = lanes[i];
      if (lane.memory == nullptr) continue;
      if (lane.cascade == nullptr || lane.ring == nullptr || lane.length <= 0 ||
          CascadeLength(*lane.cascade) == 0) {
        *lane.memory = CascadeMemory{};
        continue;
      }
      lane.length = std::min(lane.length, ringLength);
      lane.end %= ringLength;
      if (lane.end < 0) lane.end += ringLength;
      checked[used++] = lane;
    }
    if (used > 0) variant.run(checked, used, ringLength);
  }
}

}  // namespace trivo
