// A double array with guard words on both sides, to catch writes outside the
// range an operation was given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace trivo_test {

class GuardedArray {
 public:
  static constexpr std::size_t kGuard = 8;
  static constexpr std::uint64_t kGuardBits = 0x7ff4dead5eedbeefULL;  // a NaN no operation makes

  explicit GuardedArray(std::size_t len) : storage_(len + 2 * kGuard), len_(len) {
    for (double& g : storage_) std::memcpy(&g, &kGuardBits, sizeof g);
  }

  double* data() { return storage_.data() + kGuard; }
  const double* data() const { return storage_.data() + kGuard; }
  std::size_t size() const { return len_; }
  double& operator[](std::size_t i) { return data()[i]; }

  bool GuardsIntact() const {
    for (std::size_t i = 0; i < kGuard; ++i) {
      if (!IsGuard(storage_[i]) || !IsGuard(storage_[kGuard + len_ + i])) return false;
    }
    return true;
  }

 private:
  static bool IsGuard(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits == kGuardBits;
  }

  std::vector<double> storage_;
  std::size_t len_;
};

// Deterministic values in [-1, 1) from a small linear congruential generator.
inline std::vector<double> PseudoRandom(std::size_t len, std::uint32_t seed) {
  std::vector<double> v(len);
  std::uint32_t state = seed * 2654435761u + 1u;
  for (double& x : v) {
    state = state * 1664525u + 1013904223u;
    x = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
  }
  return v;
}

inline bool SameBytes(const double* a, const double* b, std::size_t len) {
  return len == 0 || std::memcmp(a, b, len * sizeof(double)) == 0;
}

}  // namespace trivo_test
