// Every cascade-lanes variant this processor runs against the plain one, byte
// for byte: outputs with guard words around them and every memory, over random
// stable sections of mixed counts (out-of-range counts too), random memories,
// inputs with signed zeros, infinities and NaNs, shared and in-place buffers,
// odd lengths, and a block split into two calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/primitives/cascade_lanes.h"
#include "support/guarded.h"

namespace {

using trivo::CascadeLane;
using trivo::CascadeLanesVariant;
using trivo::CascadeMemory;
using trivo::CascadeSection;
using trivo::SectionCascade;
using trivo_test::GuardedArray;
using trivo_test::PseudoRandom;
using trivo_test::SameBytes;

class Random {
 public:
  explicit Random(unsigned seed) : state_(seed * 2654435761u + 7u) {}
  double Uniform() {  // [0, 1)
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 16777216.0;
  }
  int Below(int n) { return static_cast<int>(Uniform() * n); }

 private:
  unsigned state_;
};

// A stable section: second order with poles at radius r and angle t, or first
// order (b2 = a2 = 0) with a real pole; numerator taps at random.
CascadeSection RandomSection(Random& random) {
  CascadeSection s{};
  s.b0 = 2.0 * random.Uniform() - 1.0;
  s.b1 = 2.0 * random.Uniform() - 1.0;
  const double r = 0.3 + 0.699 * random.Uniform();
  if (random.Below(4) == 0) {
    s.a1 = random.Below(2) ? -r : r;
    return s;
  }
  s.b2 = 2.0 * random.Uniform() - 1.0;
  s.a1 = -2.0 * r * std::cos(3.14159 * random.Uniform());
  s.a2 = r * r;
  return s;
}

// Section counts as stored, out-of-range ones included (they run 0 or 8).
const int kCounts[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 2, 4, 8, 8, 4, -3, 11};

struct Scene {
  std::vector<SectionCascade> cascades;
  std::vector<CascadeMemory> memories;
  std::vector<std::vector<double>> inputs;
};

// count lanes over inputs of len samples; lanes share inputs in pairs when
// asked, and some inputs carry special values.
Scene RandomScene(int lanes, int len, unsigned seed, bool specials) {
  Random random(seed);
  Scene scene;
  for (int i = 0; i < lanes; ++i) {
    SectionCascade c;
    c.count = kCounts[random.Below(static_cast<int>(sizeof kCounts / sizeof kCounts[0]))];
    for (CascadeSection& s : c.sections) s = RandomSection(random);  // also past the count
    scene.cascades.push_back(c);
    CascadeMemory m;
    for (int k = 0; k < trivo::kMaxCascadeSections; ++k) {
      m.d0[k] = random.Below(5) == 0 ? -0.0 : random.Uniform() - 0.5;
      m.d1[k] = random.Below(5) == 0 ? -0.0 : 1e-3 * (random.Uniform() - 0.5);
    }
    scene.memories.push_back(m);
    std::vector<double> x = PseudoRandom(static_cast<std::size_t>(len), seed * 31u + static_cast<unsigned>(i));
    if (specials) {
      const double values[] = {-0.0, 0.0, -0.0, std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::quiet_NaN(), 1e-310, -1e300};
      for (int j = 0; j < len / 7 + 1; ++j) {
        x[static_cast<std::size_t>(random.Below(len))] = values[random.Below(7)];
      }
    }
    scene.inputs.push_back(x);
  }
  return scene;
}

struct LaneCase {
  int lanes;
  int len;
  bool sharedInputs;  // lane 2i + 1 reads the input of lane 2i
  bool inPlace;       // each lane filters its own output array in place
  bool specials;
};

const LaneCase kCases[] = {
    {1, 1, false, false, false},   {1, 257, false, true, true},   {2, 3, true, false, false},
    {3, 31, false, false, true},   {4, 64, true, false, false},   {4, 65, false, true, false},
    {5, 1, false, true, false},    {7, 257, true, false, true},   {8, 512, true, false, false},
    {8, 4097, false, false, false}, {8, 3, false, true, true},    {9, 127, false, false, false},
    {16, 257, true, false, false}, {17, 31, false, true, true},   {8, 63, true, false, true},
};

// The outputs and memories of one variant on a scene, the block filtered in
// one call or split at `split` into two.
struct Result {
  std::vector<GuardedArray> outputs;
  std::vector<CascadeMemory> memories;
};

Result RunLanes(const CascadeLanesVariant& variant, const Scene& scene, const LaneCase& c, int split) {
  Result r;
  r.memories = scene.memories;
  r.outputs.assign(static_cast<std::size_t>(c.lanes), GuardedArray(static_cast<std::size_t>(c.len)));
  std::vector<CascadeLane> lanes;
  for (int i = 0; i < c.lanes; ++i) {
    const std::size_t u = static_cast<std::size_t>(i);
    const std::size_t source = c.sharedInputs ? u & ~std::size_t{1} : u;
    const double* in = scene.inputs[source].data();
    double* out = r.outputs[u].data();
    if (c.inPlace) {
      std::memcpy(out, scene.inputs[u].data(), sizeof(double) * static_cast<std::size_t>(c.len));
      in = out;
    }
    lanes.push_back(CascadeLane{in, out, &scene.cascades[u], &r.memories[u]});
  }
  if (split <= 0 || split >= c.len) {
    trivo::FilterCascadeLanes(variant, lanes.data(), c.lanes, c.len);
  } else {
    trivo::FilterCascadeLanes(variant, lanes.data(), c.lanes, split);
    for (CascadeLane& lane : lanes) {
      lane.in += split;
      lane.out += split;
    }
    trivo::FilterCascadeLanes(variant, lanes.data(), c.lanes, c.len - split);
  }
  return r;
}

std::vector<const CascadeLanesVariant*> Variants() {
  const CascadeLanesVariant* v[3];
  const int n = trivo::RunnableCascadeLanes(v);
  return std::vector<const CascadeLanesVariant*>(v, v + n);
}

TEST(CascadeLanes, EveryVariantGivesThePlainBytes) {
  unsigned seed = 1;
  for (const LaneCase& c : kCases) {
    for (int split : {0, c.len / 3}) {
      const Scene scene = RandomScene(c.lanes, c.len, seed++, c.specials);
      const Result plain = RunLanes(trivo::PlainCascadeLanes(), scene, c, 0);
      for (const CascadeLanesVariant* variant : Variants()) {
        SCOPED_TRACE(testing::Message() << variant->name << ": " << c.lanes << " lanes of " << c.len
                                        << " samples, split at " << split);
        const Result other = RunLanes(*variant, scene, c, split);
        for (std::size_t i = 0; i < plain.outputs.size(); ++i) {
          EXPECT_TRUE(other.outputs[i].GuardsIntact()) << "lane " << i;
          EXPECT_TRUE(SameBytes(plain.outputs[i].data(), other.outputs[i].data(), plain.outputs[i].size()))
              << "lane " << i << " with " << scene.cascades[i].count << " sections";
          EXPECT_EQ(0, std::memcmp(&plain.memories[i], &other.memories[i], sizeof(CascadeMemory)))
              << "memories of lane " << i;
        }
      }
    }
  }
}

TEST(CascadeLanes, PlainIsTheCascadeOverEachLane) {
  const LaneCase c{3, 257, true, false, false};
  const Scene scene = RandomScene(c.lanes, c.len, 99, false);
  const Result plain = RunLanes(trivo::PlainCascadeLanes(), scene, c, 0);
  for (int i = 0; i < c.lanes; ++i) {
    const std::size_t u = static_cast<std::size_t>(i);
    std::vector<double> x = scene.inputs[u & ~std::size_t{1}];
    CascadeMemory memory = scene.memories[u];
    trivo::CascadeFilterInPlace(x.data(), c.len, scene.cascades[u], memory);
    EXPECT_TRUE(SameBytes(x.data(), plain.outputs[u].data(), x.size())) << i;
  }
}

TEST(CascadeLanes, SectionsPastTheCountKeepTheirMemories) {
  const LaneCase c{6, 31, false, false, false};
  const Scene scene = RandomScene(c.lanes, c.len, 7, false);
  for (const CascadeLanesVariant* variant : Variants()) {
    const Result r = RunLanes(*variant, scene, c, 0);
    for (std::size_t i = 0; i < r.memories.size(); ++i) {
      for (int k = trivo::CascadeLength(scene.cascades[i]); k < trivo::kMaxCascadeSections; ++k) {
        EXPECT_EQ(0, std::memcmp(&r.memories[i].d0[k], &scene.memories[i].d0[k], sizeof(double)))
            << variant->name << " lane " << i << " section " << k;
        EXPECT_EQ(0, std::memcmp(&r.memories[i].d1[k], &scene.memories[i].d1[k], sizeof(double)))
            << variant->name << " lane " << i << " section " << k;
      }
    }
  }
}

TEST(CascadeLanes, TheChoiceIsTheWidestRunnableVariant) {
  const std::vector<const CascadeLanesVariant*> v = Variants();
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(v.front(), &trivo::PlainCascadeLanes());
  EXPECT_EQ(v.back(), &trivo::ChosenCascadeLanes());
#if defined(__x86_64__) || defined(__i386__)
  EXPECT_EQ(__builtin_cpu_supports("avx2") != 0,
            std::find(v.begin(), v.end(), trivo::Avx2CascadeLanes()) != v.end());
  EXPECT_EQ(__builtin_cpu_supports("avx512f") != 0,
            std::find(v.begin(), v.end(), trivo::Avx512CascadeLanes()) != v.end());
#endif
}

}  // namespace
