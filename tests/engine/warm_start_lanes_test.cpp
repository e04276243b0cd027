// Warm starts run together in vector lanes against the scalar WarmStart, byte
// for byte, in every variant this processor runs: random stable cascades of
// one to eight sections side by side with other counts, lengths from one
// sample to the whole history, rings that wrap, two channels' histories in one
// call, inputs with signed zeros, infinities, NaNs and subnormals, one to nine
// lanes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/primitives/cascade_lanes.h"
#include "engine/warm_start.h"
#include "support/scene_random.h"

namespace trivo {
namespace {

struct Random : test::SceneRandom {
  explicit Random(unsigned seed) : SceneRandom(seed, 11u) {}
};

// A stable section: poles at radius r (up to 0.9999, a slow one that keeps
// the start for thousands of samples), or first order with a real pole.
CascadeSection RandomSection(Random& random) {
  CascadeSection s{};
  s.b0 = 2.0 * random.Uniform() - 1.0;
  s.b1 = 2.0 * random.Uniform() - 1.0;
  const double r = 0.3 + 0.6999 * random.Uniform();
  if (random.Below(4) == 0) {
    s.a1 = random.Below(2) ? -r : r;
    return s;
  }
  s.b2 = 2.0 * random.Uniform() - 1.0;
  s.a1 = -2.0 * r * std::cos(3.14159 * random.Uniform());
  s.a2 = r * r;
  return s;
}

// A channel's history after input of some length (past the ring's size
// sometimes, so that it wraps), its special values placed at random.
struct Channel {
  std::vector<double> ring = std::vector<double>(kWarmStartHistory, 0.0);
  InputHistory history{nullptr, 0};
};

void Fill(Channel& channel, Random& random, bool specials) {
  channel.history.samples = channel.ring.data();
  const int pieces = 1 + random.Below(4);
  for (int p = 0; p < pieces; ++p) {
    std::vector<double> x(static_cast<std::size_t>(1 + random.Below(12000)));
    for (double& v : x) v = 2.0 * random.Uniform() - 1.0;
    if (specials) {
      const double values[] = {-0.0, 0.0, std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::quiet_NaN(), 1e-310, -4e-320, 1e300,
                               std::numeric_limits<double>::quiet_NaN()};
      for (std::size_t j = 0; j < x.size() / 500 + 1; ++j) {
        x[static_cast<std::size_t>(random.Below(static_cast<int>(x.size())))] = values[random.Below(8)];
      }
      // A run of subnormals and one of silence, where memories decay to them.
      const std::size_t at = static_cast<std::size_t>(random.Below(static_cast<int>(x.size())));
      for (std::size_t j = at; j < std::min(x.size(), at + 40); ++j) x[j] = (j % 2 ? 3e-315 : -0.0);
    }
    AppendInput(channel.history, x.data(), static_cast<int>(x.size()));
  }
}

int RandomLength(Random& random) {
  switch (random.Below(6)) {
    case 0: return 1 + random.Below(3);
    case 1: return kWarmStartHistory - random.Below(3);
    case 2: return 127 + random.Below(4);  // about one chunk
    default: return 1 + random.Below(kWarmStartHistory);
  }
}

// Memories that hold something before a run, to see them all written.
CascadeMemory Stale() {
  CascadeMemory m;
  for (int k = 0; k < kMaxCascadeSections; ++k) m.d0[k] = m.d1[k] = 1.25 + k;
  return m;
}

// The same state: every memory with the same bits, except that where both
// are NaN either NaN will do. Which of two NaNs an addition or product gives
// follows its operands' order, which the compiler may choose differently in
// scalar and vector code; non-finite memories are cleared before the next
// block either way.
bool SameState(const CascadeMemory& a, const CascadeMemory& b) {
  for (int k = 0; k < kMaxCascadeSections; ++k) {
    const double pairs[2][2] = {{a.d0[k], b.d0[k]}, {a.d1[k], b.d1[k]}};
    for (const auto& p : pairs) {
      if (std::isnan(p[0]) && std::isnan(p[1])) continue;
      if (std::memcmp(&p[0], &p[1], sizeof(double)) != 0) return false;
    }
  }
  return true;
}

std::vector<const WarmStartLanesVariant*> Variants() {
  const WarmStartLanesVariant* v[3];
  const int n = RunnableWarmStartLanes(v);
  return std::vector<const WarmStartLanesVariant*>(v, v + n);
}

TEST(WarmStartLanes, EveryVariantGivesTheScalarState) {
  for (unsigned seed = 1; seed <= 36; ++seed) {
    Random random(seed);
    const bool specials = seed % 3 == 0;
    Channel channels[2];
    for (Channel& c : channels) Fill(c, random, specials);
    const int count = 1 + static_cast<int>(seed % 9);
    // Lanes of one length in some scenes, so that they all start together.
    const int shared = seed % 5 == 0 ? RandomLength(random) : 0;
    std::vector<SectionCascade> cascades(static_cast<std::size_t>(count));
    std::vector<int> lengths, sources;
    std::vector<CascadeMemory> expected(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      SectionCascade& c = cascades[static_cast<std::size_t>(i)];
      c.count = 1 + random.Below(kMaxCascadeSections);
      for (CascadeSection& s : c.sections) s = RandomSection(random);  // also past the count
      lengths.push_back(shared > 0 ? shared : RandomLength(random));
      sources.push_back(random.Below(2));
      WarmStart(c, channels[sources.back()].history, lengths.back(), expected[static_cast<std::size_t>(i)]);
    }
    for (const WarmStartLanesVariant* variant : Variants()) {
      std::vector<CascadeMemory> memories(static_cast<std::size_t>(count), Stale());
      std::vector<WarmStartLane> lanes;
      for (int i = 0; i < count; ++i) {
        const std::size_t u = static_cast<std::size_t>(i);
        lanes.push_back(WarmStartLaneOf(cascades[u], channels[sources[u]].history, lengths[u], memories[u]));
      }
      WarmStartTogether(*variant, lanes.data(), count);
      for (int i = 0; i < count; ++i) {
        const std::size_t u = static_cast<std::size_t>(i);
        EXPECT_TRUE(SameState(memories[u], expected[u]))
            << variant->name << ", seed " << seed << ": lane " << i << " of " << count << ", "
            << cascades[u].count << " sections over " << lengths[u] << " samples";
      }
    }
  }
}

// The scalar state itself against the cascade over a copy of the newest
// samples, for lengths that cross the ring's end.
TEST(WarmStartLanes, ScalarStateIsTheCascadeOverTheNewestSamples) {
  Random random(77);
  Channel channel;
  channel.history.samples = channel.ring.data();
  std::vector<double> all(static_cast<std::size_t>(kWarmStartHistory + 5000));
  for (double& v : all) v = random.Uniform() - 0.5;
  AppendInput(channel.history, all.data(), kWarmStartHistory);
  AppendInput(channel.history, all.data() + kWarmStartHistory, 5000);
  SectionCascade cascade;
  cascade.count = 5;
  for (CascadeSection& s : cascade.sections) s = RandomSection(random);
  for (int length : {1, 4999, 5000, 5001, kWarmStartHistory}) {
    CascadeMemory warmed, truth;
    WarmStart(cascade, channel.history, length, warmed);
    std::vector<double> tail(all.end() - length, all.end());
    CascadeFilterInPlace(tail.data(), length, cascade, truth);
    EXPECT_EQ(0, std::memcmp(&warmed, &truth, sizeof truth)) << length;
  }
}

// Lanes that cannot run come to rest in every variant: no sections, no
// samples, no history.
TEST(WarmStartLanes, LanesWithNothingToRunComeToRest) {
  Random random(5);
  Channel channel;
  Fill(channel, random, false);
  SectionCascade none, some;
  some.count = 3;
  for (CascadeSection& s : some.sections) s = RandomSection(random);
  const InputHistory absent{nullptr, 0};
  for (const WarmStartLanesVariant* variant : Variants()) {
    CascadeMemory m[4] = {Stale(), Stale(), Stale(), Stale()};
    const WarmStartLane lanes[4] = {WarmStartLaneOf(none, channel.history, 100, m[0]),
                                    WarmStartLaneOf(some, channel.history, 0, m[1]),
                                    WarmStartLaneOf(some, absent, 100, m[2]),
                                    WarmStartLaneOf(some, channel.history, -4, m[3])};
    WarmStartTogether(*variant, lanes, 4);
    const CascadeMemory rest;
    for (const CascadeMemory& x : m) EXPECT_EQ(0, std::memcmp(&x, &rest, sizeof x)) << variant->name;
  }
}

}  // namespace
}  // namespace trivo
