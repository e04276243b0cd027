// A plain setting that the user-interface thread writes and Process reads on
// the processing thread without the host's bracket (a gain, a switch): an
// atomic with relaxed order. Process reads each such value once per block and
// needs no ordering with anything else, only a whole value; a plain field
// would be a data race. Reads and writes look like those of the plain value;
// a copy copies the value. Lock-free on both targets.
#pragma once

#include <atomic>

namespace trivo {

template <typename T>
class RelaxedValue {
 public:
  static_assert(std::atomic<T>::is_always_lock_free, "no lock on the audio path");

  RelaxedValue(T v = T()) noexcept : value_(v) {}  // NOLINT: converts like the plain value
  RelaxedValue(const RelaxedValue& other) noexcept : value_(other.load()) {}
  RelaxedValue& operator=(const RelaxedValue& other) noexcept {
    store(other.load());
    return *this;
  }
  RelaxedValue& operator=(T v) noexcept {
    store(v);
    return *this;
  }
  operator T() const noexcept { return load(); }  // NOLINT: reads like the plain value

  T load() const noexcept { return value_.load(std::memory_order_relaxed); }
  void store(T v) noexcept { value_.store(v, std::memory_order_relaxed); }

 private:
  std::atomic<T> value_;
};

}  // namespace trivo
