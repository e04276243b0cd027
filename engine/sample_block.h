// The engine's view of one pin for one block: where the samples are, how they
// are stored and how many there are. The shell adapts the host's pin records
// into these; the engine never sees the host's layout.
#pragma once

#include <cstdint>

namespace trivo {

// Sample format flags of a pin. When several are set, the first in this order
// decides: 64-bit float, 32-, 16-, 8-bit signed integer, 32-bit float,
// 8-byte samples (taken as 64-bit float).
constexpr std::int32_t kSampleFloat64 = 0x02;
constexpr std::int32_t kSampleInt32 = 0x04;
constexpr std::int32_t kSampleInt16 = 0x08;
constexpr std::int32_t kSampleInt8 = 0x10;
constexpr std::int32_t kSampleFloat32 = 0x20;
constexpr std::int32_t kSample8Byte = 0x40;

struct SampleBlock {
  void* data;                // may be null: an input reads as zeros, an output is skipped
  std::int32_t formatFlags;  // the flags above
  std::int32_t sampleCount;  // samples in this block
};

}  // namespace trivo
