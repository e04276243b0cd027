// The body of the vector variants of the cascade lanes, written once over a
// register type V and included by each variant's source, which is compiled for
// its instruction set (the namespace named after it keeps the copies apart).
//
// V gives Reg (kWidth doubles), Mask (kWidth lane flags), Load, Store, Add,
// Sub, Mul (each one IEEE operation per lane, never fused), Select(mask, no,
// yes) (yes where the mask is set) and MaskOf(bits) (lane i set by bit i).
//
// The lanes, ordered by section count (most first), are cut into groups of
// kWidth, one lane to a register lane. A group takes a block in chunks of
// kChunk samples: the lanes' inputs are gathered into a tile of one register
// per sample, the tile runs through the sections up to four at a time (each
// sample through the four in turn, their memories in registers, so that the
// four recurrences of consecutive samples overlap), and the tile is scattered
// into the outputs. Lanes past the last lane of a group run zeros through zero
// taps; a lane's sections past its own count are masked: the sample passes
// unchanged and the memories keep their values.
#pragma once

#include <algorithm>
#include <cstring>

#include "engine/primitives/cascade_lanes.h"
#include "engine/primitives/isa_namespace.h"

namespace trivo {
namespace TRIVO_ISA_NAMESPACE {
namespace cascade_lanes {

constexpr int kChunk = 128;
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

// Sections k0 .. k0 + P - 1 of a group over the m samples of the tile, the
// memories in registers. Each sample runs through the P sections in turn; the
// P recurrences of consecutive samples overlap. Masked: some lanes lack some
// of the sections.
template <class V, int P, bool Masked>
void RunSections(Group<V>& g, int k0, double (*tile)[V::kWidth], int m) {
  using R = typename V::Reg;
  R b0[P], b1[P], b2[P], a1[P], a2[P], d0[P], d1[P];
  typename V::Mask has[P];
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
  for (int n = 0; n < m; ++n) {
    R x = V::Load(tile[n]);
    for (int p = 0; p < P; ++p) {
      const R y = V::Add(V::Mul(b0[p], x), d0[p]);
      const R next0 = V::Add(V::Sub(V::Mul(b1[p], x), V::Mul(a1[p], y)), d1[p]);
      const R next1 = V::Sub(V::Mul(b2[p], x), V::Mul(a2[p], y));
      if (Masked) {
        d0[p] = V::Select(has[p], d0[p], next0);
        d1[p] = V::Select(has[p], d1[p], next1);
        x = V::Select(has[p], x, y);
      } else {
        d0[p] = next0;
        d1[p] = next1;
        x = y;
      }
    }
    V::Store(tile[n], x);
  }
  for (int p = 0; p < P; ++p) {
    V::Store(g.d0[k0 + p], d0[p]);
    V::Store(g.d1[k0 + p], d1[p]);
  }
}

template <class V, bool Masked>
void RunSectionsOf(int count, Group<V>& g, int k0, double (*tile)[V::kWidth], int m) {
  switch (count) {
    case 1: RunSections<V, 1, Masked>(g, k0, tile, m); break;
    case 2: RunSections<V, 2, Masked>(g, k0, tile, m); break;
    case 3: RunSections<V, 3, Masked>(g, k0, tile, m); break;
    default: RunSections<V, 4, Masked>(g, k0, tile, m); break;
  }
}

// A group over len samples, a chunk at a time: gathered, run through the
// sections four at a time (those every lane has apart from the masked ones),
// scattered.
template <class V>
void RunGroup(Group<V>& g, int len) {
  constexpr int W = V::kWidth;
  constexpr int kPass = 4;
  alignas(64) double tile[kChunk][W];
  std::memset(tile, 0, sizeof tile);
  for (int start = 0; start < len; start += kChunk) {
    const int m = std::min(kChunk, len - start);
    for (int l = 0; l < g.used; ++l) {
      const double* src = g.lane[l]->in + start;
      for (int n = 0; n < m; ++n) tile[n][l] = src[n];
    }
    for (int k = 0; k < g.sections;) {
      const int end = std::min(k < g.full ? g.full : g.sections, k + kPass);
      if (k < g.full) {
        RunSectionsOf<V, false>(end - k, g, k, tile, m);
      } else {
        RunSectionsOf<V, true>(end - k, g, k, tile, m);
      }
      k = end;
    }
    for (int l = 0; l < g.used; ++l) {
      double* dst = g.lane[l]->out + start;
      for (int n = 0; n < m; ++n) dst[n] = tile[n][l];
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
    for (int at = 0; at < filtered; at += W) {
      Group<V> group;
      Pack(group, order + at, std::min(W, filtered - at));
      RunGroup(group, len);
      Unpack(group);
    }
  }
}

}  // namespace cascade_lanes
}  // namespace TRIVO_ISA_NAMESPACE
}  // namespace trivo
