// Two calls run alternately, once each per benchmark iteration and each timed
// on its own: on a shared machine both meet the same interference, so the
// ratio of their fastest tenths is steadier than one of two averages taken
// one after the other.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

namespace trivo::bench {

struct FastestTenths {
  double firstNs = 0;
  double secondNs = 0;
};

template <typename First, typename Second>
FastestTenths TimeAlternately(benchmark::State& state, First first, Second second) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> a, b;
  for (auto _ : state) {
    const Clock::time_point t0 = Clock::now();
    first();
    const Clock::time_point t1 = Clock::now();
    second();
    const Clock::time_point t2 = Clock::now();
    a.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
    b.push_back(std::chrono::duration<double, std::nano>(t2 - t1).count());
  }
  auto tenth = [](std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 10];
  };
  return {tenth(a), tenth(b)};
}

}  // namespace trivo::bench
