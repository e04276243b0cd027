// The pins of one running instance with 2 inputs and 8 outputs: each pin's
// record and its sample memory, and one block moved onto the input pins and
// off the output pins in the formats the effect set (normalised floats on
// the host's side). Shared by the block processor and the live processor.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/host_session.h"

namespace trivo {

constexpr int kBlockInputs = 2;
constexpr int kBlockOutputs = 8;

// Whether the session's effect has the 2 inputs and 8 outputs; false with
// the reason in *error.
bool HasBlockPins(const HostSession& session, std::string* error);

class PinBank {
 public:
  // [ui] Every pin's memory zeroed for capacity samples of any format.
  void Size(std::int32_t capacity);
  std::int32_t capacity() const { return capacity_; }

  // [audio] The block's count (1..capacity) samples of each source onto the
  // input pins, and the output pins cleared for count samples, on the
  // session's pin formats (read while Process cannot change them).
  void Load(const HostSession& session, const double* const* sources, std::int32_t count);
  // [audio] Output pin o's block as count normalised samples.
  void Read(int o, std::int32_t count, double* normalised) const;
  // [audio] Output pin o's format and its samples as the effect made them.
  PinSampleFormat outputFormat(int o) const { return out_[o].format; }
  const void* outputSamples(int o) const { return out_[o].record.data; }

  kv::PinBuffer** inputs() { return inPointers_.data(); }
  kv::PinBuffer** outputs() { return outPointers_.data(); }

 private:
  struct Pin {
    kv::PinBuffer record = {};
    std::vector<double> memory;  // doubles keep every format aligned
    PinSampleFormat format = PinSampleFormat::kFloat64;
  };

  std::int32_t capacity_ = 0;
  std::array<Pin, kBlockInputs> in_;
  std::array<Pin, kBlockOutputs> out_;
  std::array<kv::PinBuffer*, kBlockInputs> inPointers_{};
  std::array<kv::PinBuffer*, kBlockOutputs> outPointers_{};
};

}  // namespace trivo
