// The body of the vector variants of the cascade lanes, written once over a
// register type V and included by each variant's source, which is compiled for
// its instruction set (the namespace named after it keeps the copies apart).
//
// V gives Reg (kWidth doubles), Mask (kWidth lane flags), Load, Store, Add,
// Sub, Mul (each one IEEE operation per lane, never fused), Select(mask, no,
// yes) (yes where the mask is set), MaskOf(bits) (lane i set by bit i), and
// Gather(src, tile, m) / Scatter(tile, dst, m): tile[n][l] = src[l][n] and
// back for n < m, lanes with a null pointer read as zeros and not written.
//
// The lanes, ordered by section count (most first), are cut into groups of
// kWidth, one lane to a register lane. A group takes a block in chunks of
// kChunk samples: the lanes' inputs are gathered into a tile of one register
// per sample, the tile runs through the sections up to four at a time (each
// sample through the four in turn, their memories in registers, so that the
// four recurrences of consecutive samples overlap), and the tile is scattered
// into the outputs. Lanes past the last lane of a group run zeros through zero
// taps; a lane's sections past its own count are masked: the sample passes
// unchanged, and the lane's memories of those sections, which only the group
// holds, are never written back.
#pragma once

#include <algorithm>
#include <cstring>

#include "engine/primitives/cascade_lanes.h"
#include "engine/primitives/isa_namespace.h"

namespace trivo {
namespace TRIVO_ISA_NAMESPACE {
namespace cascade_lanes {

constexpr int kChunk = 128;

// The register arithmetic must stay inline: a call would move the memories
// through memory at every sample.
#define TRIVO_LANES_INLINE inline __attribute__((always_inline))
constexpr int kSections = kMaxCascadeSections;

// The taps, memories and section masks of up to kWidth lanes, lane-interleaved.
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
  typename V::Mask has[kSections];  // lanes with section k
  const CascadeLane* lane[W];
  int used;      // lanes 0..used-1 are real
  int sections;  // the most sections of a lane
  int full;      // the fewest sections of a real lane: sections before it need no mask
};

template <class V>
void Pack(Group<V>& g, const CascadeLane* const* lanes, int used) {
  constexpr int W = V::kWidth;
  std::memset(static_cast<void*>(&g), 0, sizeof g);
  g.used = used;
  g.full = kSections;
  unsigned bits[kSections] = {};
  for (int l = 0; l < used; ++l) {
    const CascadeLane& lane = *lanes[l];
    g.lane[l] = &lane;
    const int count = CascadeLength(*lane.cascade);
    g.sections = std::max(g.sections, count);
    g.full = std::min(g.full, count);
    for (int k = 0; k < count; ++k) {
      const CascadeSection& s = lane.cascade->sections[k];
      g.b0[k][l] = s.b0;
      g.b1[k][l] = s.b1;
      g.b2[k][l] = s.b2;
      g.a1[k][l] = s.a1;
      g.a2[k][l] = s.a2;
      g.d0[k][l] = lane.memory->d0[k];
      g.d1[k][l] = lane.memory->d1[k];
      bits[k] |= 1u << l;
    }
  }
  for (int k = 0; k < kSections; ++k) g.has[k] = V::MaskOf(bits[k]);
  (void)W;
}

template <class V>
void Unpack(const Group<V>& g) {
  for (int l = 0; l < g.used; ++l) {
    const CascadeLane& lane = *g.lane[l];
    const int count = CascadeLength(*lane.cascade);
    for (int k = 0; k < count; ++k) {
      lane.memory->d0[k] = g.d0[k][l];
      lane.memory->d1[k] = g.d1[k][l];
    }
  }
}

// Sections k0 .. k0 + P - 1 of a group (none when P is 0), their taps and
// memories in registers. Masked: lanes without a section pass through it.
template <class V, int P, bool Masked>
struct Sections {
  using R = typename V::Reg;
  static constexpr int kSize = P > 0 ? P : 1;
  R b0[kSize], b1[kSize], b2[kSize], a1[kSize], a2[kSize], d0[kSize], d1[kSize];
  typename V::Mask has[kSize];

  TRIVO_LANES_INLINE void Load(const Group<V>& g, int k0) {
    for (int p = 0; p < P; ++p) {
      b0[p] = V::Load(g.b0[k0 + p]);
      b1[p] = V::Load(g.b1[k0 + p]);
      b2[p] = V::Load(g.b2[k0 + p]);
      a1[p] = V::Load(g.a1[k0 + p]);
      a2[p] = V::Load(g.a2[k0 + p]);
      d0[p] = V::Load(g.d0[k0 + p]);
      d1[p] = V::Load(g.d1[k0 + p]);
      has[p] = g.has[k0 + p];
    }
  }
  TRIVO_LANES_INLINE void Save(Group<V>& g, int k0) const {
    for (int p = 0; p < P; ++p) {
      V::Store(g.d0[k0 + p], d0[p]);
      V::Store(g.d1[k0 + p], d1[p]);
    }
  }
  // One sample through the sections in turn.
  TRIVO_LANES_INLINE R Step(R x) {
    for (int p = 0; p < P; ++p) {
      const R y = V::Add(V::Mul(b0[p], x), d0[p]);
      const R next0 = V::Add(V::Sub(V::Mul(b1[p], x), V::Mul(a1[p], y)), d1[p]);
      const R next1 = V::Sub(V::Mul(b2[p], x), V::Mul(a2[p], y));
      // A lane without the section takes its sample past it unchanged; the
      // memories the section leaves in that lane (of zero taps: zeros, or
      // NaN after an infinity) are never unpacked.
      d0[p] = next0;
      d1[p] = next1;
      x = Masked ? V::Select(has[p], x, y) : y;
    }
    return x;
  }
};

// Where a run of one group's sections goes: the group, its first section,
// its tile of one register per sample.
template <class V>
struct Part {
  Group<V>* group;
  int k0;
  double (*tile)[V::kWidth];
};

// P0 sections of one group and P1 of another over the m samples of their
// tiles, in one sweep: the recurrences of both and of consecutive samples
// overlap.
template <class V, int P0, int P1, bool Masked>
void RunPass(const Part<V>& first, const Part<V>& second, int m) {
  Sections<V, P0, Masked> s0;
  Sections<V, P1, Masked> s1;
  s0.Load(*first.group, first.k0);
  if (P1 > 0) s1.Load(*second.group, second.k0);
  for (int n = 0; n < m; ++n) {
    V::Store(first.tile[n], s0.Step(V::Load(first.tile[n])));
    if (P1 > 0) V::Store(second.tile[n], s1.Step(V::Load(second.tile[n])));
  }
  s0.Save(*first.group, first.k0);
  if (P1 > 0) s1.Save(*second.group, second.k0);
}

template <class V, int P0, bool Masked>
void RunPassWith(int p1, const Part<V>& first, const Part<V>& second, int m) {
  switch (p1) {
    case 0: RunPass<V, P0, 0, Masked>(first, second, m); break;
    case 1: RunPass<V, P0, 1, Masked>(first, second, m); break;
    case 2: RunPass<V, P0, 2, Masked>(first, second, m); break;
    case 3: RunPass<V, P0, 3, Masked>(first, second, m); break;
    default: RunPass<V, P0, 4, Masked>(first, second, m); break;
  }
}

template <class V, bool Masked>
void RunPassOf(int p0, int p1, const Part<V>& first, const Part<V>& second, int m) {
  switch (p0) {
    case 1: RunPassWith<V, 1, Masked>(p1, first, second, m); break;
    case 2: RunPassWith<V, 2, Masked>(p1, first, second, m); break;
    case 3: RunPassWith<V, 3, Masked>(p1, first, second, m); break;
    default: RunPassWith<V, 4, Masked>(p1, first, second, m); break;
  }
}

// The end of a group's next run of at most kPass sections from k: runs stop
// where masking starts, so that a run is all masked or all not.
inline int RunEnd(int k, int full, int sections, int pass) {
  if (k >= sections) return k;
  return std::min(k < full ? full : sections, k + pass);
}

// One or two groups over len samples, a chunk at a time: gathered, run
// through their sections up to kPass of each group at a time, scattered.
template <class V>
void RunGroups(Group<V>* const* groups, int count, int len) {
  constexpr int W = V::kWidth;
  // Four sections of two groups at a time; on i386, with eight vector
  // registers, some memories spill, and still it runs faster than two.
  constexpr int kPass = 4;
  alignas(64) double tiles[2][kChunk][W];
  for (int start = 0; start < len; start += kChunk) {
    const int m = std::min(kChunk, len - start);
    for (int j = 0; j < count; ++j) {
      const double* src[W] = {};
      for (int l = 0; l < groups[j]->used; ++l) src[l] = groups[j]->lane[l]->in + start;
      V::Gather(src, tiles[j], m);
    }
    int k[2] = {0, 0};
    for (;;) {
      int end[2] = {0, 0};
      bool masked = false;
      int order[2];
      int parts = 0;
      for (int j = 0; j < count; ++j) {
        const Group<V>& g = *groups[j];
        end[j] = RunEnd(k[j], g.full, g.sections, kPass);
        if (end[j] == k[j]) continue;
        masked = masked || k[j] >= g.full;
        order[parts++] = j;
      }
      if (parts == 0) break;
      const Part<V> first{groups[order[0]], k[order[0]], tiles[order[0]]};
      const Part<V> second = parts > 1 ? Part<V>{groups[order[1]], k[order[1]], tiles[order[1]]} : first;
      const int p0 = end[order[0]] - k[order[0]];
      const int p1 = parts > 1 ? end[order[1]] - k[order[1]] : 0;
      if (masked) {
        RunPassOf<V, true>(p0, p1, first, second, m);
      } else {
        RunPassOf<V, false>(p0, p1, first, second, m);
      }
      for (int j = 0; j < count; ++j) k[j] = end[j];
    }
    for (int j = 0; j < count; ++j) {
      double* dst[W] = {};
      for (int l = 0; l < groups[j]->used; ++l) dst[l] = groups[j]->lane[l]->out + start;
      V::Scatter(tiles[j], dst, m);
    }
  }
}

// Every lane: those without sections copied, the others in groups of kWidth
// by section count, ordered among up to two groups' worth of lanes at a time.
template <class V>
void FilterLanes(const CascadeLane* lanes, int count, int len) {
  constexpr int W = V::kWidth;
  constexpr int kBatch = 2 * W;
  for (int first = 0; first < count; first += kBatch) {
    const int batch = std::min(kBatch, count - first);
    const CascadeLane* order[kBatch];
    int filtered = 0;
    for (int i = 0; i < batch; ++i) {
      const CascadeLane& lane = lanes[first + i];
      const int sections = CascadeLength(*lane.cascade);
      if (sections == 0) {
        if (lane.out != lane.in) std::memcpy(lane.out, lane.in, static_cast<std::size_t>(len) * sizeof(double));
        continue;
      }
      // Insertion by section count, most first, keeping the lanes' order among equals.
      int at = filtered++;
      while (at > 0 && CascadeLength(*order[at - 1]->cascade) < sections) {
        order[at] = order[at - 1];
        --at;
      }
      order[at] = &lane;
    }
    if (filtered == 0) continue;
    Group<V> groups[2];
    Group<V>* run[2] = {&groups[0], &groups[1]};
    const int count = filtered > W ? 2 : 1;
    Pack(groups[0], order, std::min(W, filtered));
    if (count == 2) Pack(groups[1], order + W, filtered - W);
    RunGroups(run, count, len);
    for (int j = 0; j < count; ++j) Unpack(groups[j]);
  }
}

#undef TRIVO_LANES_INLINE

}  // namespace cascade_lanes
}  // namespace TRIVO_ISA_NAMESPACE
}  // namespace trivo
