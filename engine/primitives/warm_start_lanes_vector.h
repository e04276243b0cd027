// The body of the vector variants of the warm-start lanes, written once over
// a register type V and included by each variant's source, which is compiled
// for its instruction set (the namespace named after it keeps the copies
// apart).
//
// V gives Reg (kWidth doubles), Load, Store, Add, Sub and Mul, each one IEEE
// operation per lane, never fused, and Row(src, i): lane l holds src[l][i].
//
// The lanes, longest first, are cut into batches of up to two groups of
// kWidth, one lane to a register lane. A batch runs on one time line: step t
// of a batch is, for every lane, its ring's sample `longest - t` before the
// end, so that all lanes end on their newest sample. A lane is at rest until
// its own first step (longest - length): it takes zeros until then, which
// keep its memories at zero, and its memories are set to +0 at that step, so
// that from there it runs exactly as from rest. The time line goes in chunks
// of at most kChunk steps that never straddle a lane's first step: each
// group's samples are gathered into a tile of one register per step and run
// through the sections up to four at a time (each sample through the four in
// turn, their memories in registers), the two groups side by side. A group
// none of whose lanes has started yet sits out (a lone group's sections
// split into two halves running side by side, a chunk apart, measured no
// faster). Lanes past the last of a group, and sections past a lane's count,
// run on zero taps; what they compute is never read.
#pragma once

#include <algorithm>
#include <cstring>

#include "engine/primitives/isa_namespace.h"
#include "engine/primitives/warm_start_lanes.h"

namespace trivo {
namespace TRIVO_ISA_NAMESPACE {
namespace warm_start_lanes {

constexpr int kChunk = 128;
constexpr int kSections = kMaxCascadeSections;
constexpr int kPass = 4;

// The register arithmetic must stay inline: a call would move the memories
// through memory at every sample.
#define TRIVO_WARM_INLINE inline __attribute__((always_inline))

// The taps and memories of up to kWidth lanes, lane-interleaved, and where
// each lane reads.
template <class V>
struct Group {
  static constexpr int W = V::kWidth;
  alignas(64) double b0[kSections][W];
  alignas(64) double b1[kSections][W];
  alignas(64) double b2[kSections][W];
  alignas(64) double a1[kSections][W];
  alignas(64) double a2[kSections][W];
  alignas(64) double d0[kSections][W];
  alignas(64) double d1[kSections][W];
  const WarmStartLane* lane[W];
  int first[W];  // the ring index of the batch's step 0
  int start[W];  // the lane's first step
  int used;      // lanes 0..used-1 are real
  int sections;  // the most sections of a lane
};

// lanes: used lanes of a batch whose longest lane has `longest` samples.
template <class V>
void Pack(Group<V>& g, const WarmStartLane* const* lanes, int used, int longest, int ringLength) {
  std::memset(static_cast<void*>(&g), 0, sizeof g);
  g.used = used;
  for (int l = 0; l < used; ++l) {
    const WarmStartLane& lane = *lanes[l];
    g.lane[l] = &lane;
    g.start[l] = longest - lane.length;
    g.first[l] = (lane.end - longest + ringLength) % ringLength;
    const int count = CascadeLength(*lane.cascade);
    g.sections = std::max(g.sections, count);
    for (int k = 0; k < count; ++k) {
      const CascadeSection& s = lane.cascade->sections[k];
      g.b0[k][l] = s.b0;
      g.b1[k][l] = s.b1;
      g.b2[k][l] = s.b2;
      g.a1[k][l] = s.a1;
      g.a2[k][l] = s.a2;
    }
  }
}

template <class V>
void Unpack(const Group<V>& g) {
  for (int l = 0; l < g.used; ++l) {
    const WarmStartLane& lane = *g.lane[l];
    *lane.memory = CascadeMemory{};
    const int count = CascadeLength(*lane.cascade);
    for (int k = 0; k < count; ++k) {
      lane.memory->d0[k] = g.d0[k][l];
      lane.memory->d1[k] = g.d1[k][l];
    }
  }
}

// Whether any lane of the group has started by step t; the memories of the
// lanes whose first step it is are set to rest.
template <class V>
bool Start(Group<V>& g, int t) {
  bool any = false;
  for (int l = 0; l < g.used; ++l) {
    if (g.start[l] > t) continue;
    any = true;
    if (g.start[l] < t) continue;
    for (int k = 0; k < kSections; ++k) {
      g.d0[k][l] = 0.0;
      g.d1[k][l] = 0.0;
    }
  }
  return any;
}

// Where the chunk from step t ends: after kChunk steps, at the batch's end or
// at the next lane's first step, whichever comes first.
template <class V>
int ChunkEnd(const Group<V>* groups, int groupCount, int t, int longest) {
  int next = std::min(longest, t + kChunk);
  for (int j = 0; j < groupCount; ++j) {
    for (int l = 0; l < groups[j].used; ++l) {
      if (groups[j].start[l] > t) next = std::min(next, groups[j].start[l]);
    }
  }
  return next;
}

// Steps t..t+m-1 of each lane into the tile (m <= kChunk): its ring's
// samples once it has started, zeros before and in lanes past the last; a
// register a step, in runs that no lane's ring end cuts.
template <class V>
void Gather(const Group<V>& g, int t, int m, int ringLength, double (*tile)[V::kWidth]) {
  constexpr int W = V::kWidth;
  static const double kZeros[kChunk] = {};
  int at[W];
  for (int l = 0; l < W; ++l) at[l] = l < g.used && g.start[l] <= t ? (g.first[l] + t) % ringLength : -1;
  for (int n = 0; n < m;) {
    int run = m - n;
    const double* src[W];
    for (int l = 0; l < W; ++l) {
      if (at[l] < 0) {
        src[l] = kZeros;
        continue;
      }
      run = std::min(run, ringLength - at[l]);
      src[l] = g.lane[l]->ring + at[l];
    }
    for (int i = 0; i < run; ++i) V::Store(tile[n + i], V::Row(src, i));
    for (int l = 0; l < W; ++l) {
      if (at[l] >= 0) at[l] = (at[l] + run) % ringLength;
    }
    n += run;
  }
}

// Sections k0 .. k0 + P - 1 of a group (none when P is 0), their taps and
// memories in registers.
template <class V, int P>
struct Sections {
  using R = typename V::Reg;
  static constexpr int kSize = P > 0 ? P : 1;
  R b0[kSize], b1[kSize], b2[kSize], a1[kSize], a2[kSize], d0[kSize], d1[kSize];

  TRIVO_WARM_INLINE void Load(const Group<V>& g, int k0) {
    for (int p = 0; p < P; ++p) {
      b0[p] = V::Load(g.b0[k0 + p]);
      b1[p] = V::Load(g.b1[k0 + p]);
      b2[p] = V::Load(g.b2[k0 + p]);
      a1[p] = V::Load(g.a1[k0 + p]);
      a2[p] = V::Load(g.a2[k0 + p]);
      d0[p] = V::Load(g.d0[k0 + p]);
      d1[p] = V::Load(g.d1[k0 + p]);
    }
  }
  TRIVO_WARM_INLINE void Save(Group<V>& g, int k0) const {
    for (int p = 0; p < P; ++p) {
      V::Store(g.d0[k0 + p], d0[p]);
      V::Store(g.d1[k0 + p], d1[p]);
    }
  }
  // One sample through the sections in turn, as CascadeFilterInPlace.
  TRIVO_WARM_INLINE R Step(R x) {
    for (int p = 0; p < P; ++p) {
      const R y = V::Add(V::Mul(b0[p], x), d0[p]);
      d0[p] = V::Add(V::Sub(V::Mul(b1[p], x), V::Mul(a1[p], y)), d1[p]);
      d1[p] = V::Sub(V::Mul(b2[p], x), V::Mul(a2[p], y));
      x = y;
    }
    return x;
  }
};

// A run of one group's sections over its tile.
template <class V>
struct Part {
  Group<V>* group;
  int k0;
  double (*tile)[V::kWidth];
};

// P0 sections of one group and P1 of another over the m samples of their
// tiles, in one sweep, each tile left holding its sections' output.
template <class V, int P0, int P1>
void RunPass(const Part<V>& first, const Part<V>& second, int m) {
  Sections<V, P0> s0;
  Sections<V, P1> s1;
  s0.Load(*first.group, first.k0);
  if (P1 > 0) s1.Load(*second.group, second.k0);
  for (int n = 0; n < m; ++n) {
    V::Store(first.tile[n], s0.Step(V::Load(first.tile[n])));
    if (P1 > 0) V::Store(second.tile[n], s1.Step(V::Load(second.tile[n])));
  }
  s0.Save(*first.group, first.k0);
  if (P1 > 0) s1.Save(*second.group, second.k0);
}

template <class V, int P0>
void RunPassWith(int p1, const Part<V>& first, const Part<V>& second, int m) {
  switch (p1) {
    case 0: RunPass<V, P0, 0>(first, second, m); break;
    case 1: RunPass<V, P0, 1>(first, second, m); break;
    case 2: RunPass<V, P0, 2>(first, second, m); break;
    case 3: RunPass<V, P0, 3>(first, second, m); break;
    default: RunPass<V, P0, 4>(first, second, m); break;
  }
}

template <class V>
void RunPassOf(int p0, int p1, const Part<V>& first, const Part<V>& second, int m) {
  switch (p0) {
    case 1: RunPassWith<V, 1>(p1, first, second, m); break;
    case 2: RunPassWith<V, 2>(p1, first, second, m); break;
    case 3: RunPassWith<V, 3>(p1, first, second, m); break;
    default: RunPassWith<V, 4>(p1, first, second, m); break;
  }
}

// One batch: up to two groups' worth of lanes, longest first.
template <class V>
void RunBatch(const WarmStartLane* const* order, int count, int ringLength) {
  constexpr int W = V::kWidth;
  const int longest = order[0]->length;
  Group<V> groups[2];
  const int groupCount = count > W ? 2 : 1;
  Pack(groups[0], order, std::min(W, count), longest, ringLength);
  if (groupCount == 2) Pack(groups[1], order + W, count - W, longest, ringLength);
  alignas(64) double tiles[2][kChunk][W];
  for (int t = 0; t < longest;) {
    const int next = ChunkEnd(groups, groupCount, t, longest);
    const int m = next - t;
    int running[2];
    int runningCount = 0;
    for (int j = 0; j < groupCount; ++j) {
      if (!Start(groups[j], t)) continue;
      Gather(groups[j], t, m, ringLength, tiles[j]);
      running[runningCount++] = j;
    }
    for (int k[2] = {0, 0};;) {
      int p[2] = {0, 0};
      int parts[2];
      int partCount = 0;
      for (int i = 0; i < runningCount; ++i) {
        const int j = running[i];
        p[j] = std::min(kPass, groups[j].sections - k[j]);
        if (p[j] > 0) parts[partCount++] = j;
      }
      if (partCount == 0) break;
      const int a = parts[0];
      const int b = partCount > 1 ? parts[1] : a;
      const Part<V> first{&groups[a], k[a], tiles[a]};
      const Part<V> second{&groups[b], k[b], tiles[b]};
      RunPassOf<V>(p[a], partCount > 1 ? p[b] : 0, first, second, m);
      for (int i = 0; i < partCount; ++i) k[parts[i]] += p[parts[i]];
    }
    t = next;
  }
  for (int j = 0; j < groupCount; ++j) Unpack(groups[j]);
}

// Every lane, longest first, in batches of two groups.
template <class V>
void WarmStartLanes(const WarmStartLane* lanes, int count, int ringLength) {
  constexpr int kBatch = 2 * V::kWidth;
  for (int first = 0; first < count; first += kBatch) {
    const int batch = std::min(kBatch, count - first);
    const WarmStartLane* order[kBatch];
    int runs = 0;
    for (int i = 0; i < batch; ++i) {
      const WarmStartLane& lane = lanes[first + i];
      if (CascadeLength(*lane.cascade) == 0 || lane.length <= 0) {
        *lane.memory = CascadeMemory{};
        continue;
      }
      // Insertion by length, longest first, keeping the lanes' order among equals.
      int at = runs++;
      while (at > 0 && order[at - 1]->length < lane.length) {
        order[at] = order[at - 1];
        --at;
      }
      order[at] = &lane;
    }
    if (runs > 0) RunBatch<V>(order, runs, ringLength);
  }
}

#undef TRIVO_WARM_INLINE

}  // namespace warm_start_lanes
}  // namespace TRIVO_ISA_NAMESPACE
}  // namespace trivo
