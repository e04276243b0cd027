// The small generator the randomised tests draw their scenes from: the same
// numbers on both targets and every build, so a failing scene is found again
// by its seed. `salt` keeps each test's own sequence.
#pragma once

#include <cstddef>

namespace trivo::test {

class SceneRandom {
 public:
  SceneRandom(unsigned seed, unsigned salt) : state_(seed * 2654435761u + salt) {}
  double Uniform() {  // [0, 1)
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 16777216.0;
  }
  int Below(int n) { return static_cast<int>(Uniform() * n); }
  template <typename T, std::size_t N>
  T Pick(const T (&values)[N]) {
    return values[Below(static_cast<int>(N))];
  }

 private:
  unsigned state_;
};

}  // namespace trivo::test
