// Kind tags at the start of every primitive object, so that an object passed
// where another kind is expected (for instance through a cast) is refused.
#pragma once

#include <cstdint>
#include <cstring>

namespace trivo {

constexpr std::uint32_t kKindFftSpecReal = 0x54464652u;  // "RFFT"
constexpr std::uint32_t kKindIirState = 0x54524949u;     // "IIRT"
constexpr std::uint32_t kKindFreed = 0u;

// Reads the tag in the object's first four bytes without assuming its type.
inline bool HasKind(const void* object, std::uint32_t kind) {
  std::uint32_t tag;
  std::memcpy(&tag, object, sizeof tag);
  return tag == kind;
}

}  // namespace trivo
