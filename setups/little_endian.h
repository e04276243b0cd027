// Little-endian encoding of the fixed-width fields of the stored formats (the
// preset records, the host's stored state, the setup file). Written byte by
// byte, so the stored bytes are the same on every target.
#pragma once

#include <cstdint>
#include <cstring>

namespace trivo {

inline void StoreLittleEndian32(std::uint8_t* out, std::uint32_t v) {
  out[0] = static_cast<std::uint8_t>(v);
  out[1] = static_cast<std::uint8_t>(v >> 8);
  out[2] = static_cast<std::uint8_t>(v >> 16);
  out[3] = static_cast<std::uint8_t>(v >> 24);
}

inline std::uint32_t LoadLittleEndian32(const std::uint8_t* in) {
  return static_cast<std::uint32_t>(in[0]) | (static_cast<std::uint32_t>(in[1]) << 8) |
         (static_cast<std::uint32_t>(in[2]) << 16) | (static_cast<std::uint32_t>(in[3]) << 24);
}

inline void StoreInt32(std::uint8_t* out, std::int32_t v) {
  StoreLittleEndian32(out, static_cast<std::uint32_t>(v));
}

inline std::int32_t LoadInt32(const std::uint8_t* in) {
  return static_cast<std::int32_t>(LoadLittleEndian32(in));
}

// IEEE 754 binary64, low word first.
inline void StoreDouble(std::uint8_t* out, double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  StoreLittleEndian32(out, static_cast<std::uint32_t>(bits));
  StoreLittleEndian32(out + 4, static_cast<std::uint32_t>(bits >> 32));
}

inline double LoadDouble(const std::uint8_t* in) {
  const std::uint64_t bits = static_cast<std::uint64_t>(LoadLittleEndian32(in)) |
                             (static_cast<std::uint64_t>(LoadLittleEndian32(in + 4)) << 32);
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

}  // namespace trivo
