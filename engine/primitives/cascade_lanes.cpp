// The plain variant of the cascade lanes and the one-time choice among the
// variants.
#include "engine/primitives/cascade_lanes.h"

#include <cstring>

#include "engine/primitives/cascade_lanes_entries.h"

namespace trivo {

namespace {

// Binds each variant's filter to a name and lists the ones this processor can run, plain first and
// widest last. The choice takes the end of that list and keeps it in a static. FilterCascadeLanes
// then turns away empty calls before handing the lanes to the given variant.
void PlainFilterLanes(const CascadeLane* lanes, int count, int len) {
  for (int i = 0; i < count; ++i) {
    const CascadeLane& lane = lanes[i];
    // The cascade works in place on the output, so the input is copied there first; a lane whose
    // output is its input needs no copy.
    if (lane.out != lane.in) std::memcpy(lane.out, lane.in, static_cast<std::size_t>(len) * sizeof(double));
    CascadeFilterInPlace(lane.out, len, *lane.cascade, *lane.memory);
  }
}

bool ProcessorHas(const char* feature) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  // Both checks include the operating system's support for the registers.
  if (std::strcmp(feature, "avx2") == 0) return __builtin_cpu_supports("avx2");
  if (std::strcmp(feature, "avx512f") == 0) return __builtin_cpu_supports("avx512f");
#endif
  (void)feature;
  return false;
}

}  // namespace

const CascadeLanesVariant& PlainCascadeLanes() {
  static const CascadeLanesVariant kPlain = {"plain", PlainFilterLanes};
  return kPlain;
}

const CascadeLanesVariant* Avx2CascadeLanes() {
#if defined(__x86_64__) || defined(__i386__)
  static const CascadeLanesVariant kAvx2 = {"avx2", isa_avx2::FilterLanes};
  return &kAvx2;
#else
  return nullptr;
#endif
}

const CascadeLanesVariant* Avx512CascadeLanes() {
#if defined(__x86_64__) || defined(__i386__)
  static const CascadeLanesVariant kAvx512 = {"avx512", isa_avx512::FilterLanes};
  return &kAvx512;
#else
  return nullptr;
#endif
}

int RunnableCascadeLanes(const CascadeLanesVariant* variants[3]) {
  int n = 0;
  // Entered without a test, so n is at least 1 and the chooser's index n - 1 stays valid.
  variants[n++] = &PlainCascadeLanes();
  if (Avx2CascadeLanes() != nullptr && ProcessorHas("avx2")) variants[n++] = Avx2CascadeLanes();
  if (Avx512CascadeLanes() != nullptr && ProcessorHas("avx512f")) variants[n++] = Avx512CascadeLanes();
  return n;
}

namespace {

const CascadeLanesVariant& ChooseCascadeLanes() {
  const CascadeLanesVariant* variants[3];
  const int n = RunnableCascadeLanes(variants);
  // With AVX2 but no AVX-512F, n is 2 and index 1 picks avx2.
  return *variants[n - 1];
}

}  // namespace

const CascadeLanesVariant& ChosenCascadeLanes() {
  static const CascadeLanesVariant& chosen = ChooseCascadeLanes();
  return chosen;
}

void FilterCascadeLanes(const CascadeLanesVariant& variant, const CascadeLane* lanes, int count, int len) {
  // A negative len must stop here: the plain filter casts it to size_t for memcpy, where it would
  // become a huge byte count.
  if (lanes == nullptr || count <= 0 || len <= 0) return;
  variant.filter(lanes, count, len);
}

}  // namespace trivo
