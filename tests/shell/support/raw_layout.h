// Byte offsets of the host records as the host reads them. On i386 these are
// the host's layouts with 32-bit addresses; on x86_64 the address fields
// widen to 8 bytes at their natural alignment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace shell_test {

constexpr std::size_t kAddressBytes = sizeof(void*);
constexpr bool kWide = kAddressBytes == 8;

// ParamDescriptor
constexpr std::size_t kDescName = 0;
constexpr std::size_t kDescOne = 280;
constexpr std::size_t kDescKind = 284;
constexpr std::size_t kDescSize = 288;
constexpr std::size_t kDescIndex = 292;
constexpr std::size_t kDescRecord = 296;
constexpr std::size_t kDescBytes = kWide ? 304 : 300;
// ParamRange
constexpr std::size_t kRangeBytes = 32;
// ParamSwitch
constexpr std::size_t kSwitchBytes = 572;
constexpr std::size_t kSwitchOn = 8;
constexpr std::size_t kSwitchOff = 288;
// ParamList and its entries
constexpr std::size_t kListCount = 8;
constexpr std::size_t kListEntries = kWide ? 16 : 12;
constexpr std::size_t kListBytes = kWide ? 24 : 16;
constexpr std::size_t kEntryValue = 280;
constexpr std::size_t kEntryBytes = kWide ? 296 : 288;
// lock record
constexpr std::size_t kLockBytes = 40;
// PinFormat
constexpr std::size_t kPinData = 0;
constexpr std::size_t kPinFlags = kWide ? 8 : 4;
constexpr std::size_t kPinZeroByte = kWide ? 12 : 8;
constexpr std::size_t kPinCount = kWide ? 16 : 12;
constexpr std::size_t kPinCapacity = kWide ? 20 : 16;
constexpr std::size_t kPinBytes = kWide ? 64 : 60;

inline std::int32_t Int32At(const std::uint8_t* bytes, std::size_t offset) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[offset]) |
                                   (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
                                   (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
                                   (static_cast<std::uint32_t>(bytes[offset + 3]) << 24));
}

inline double DoubleAt(const std::uint8_t* bytes, std::size_t offset) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes[offset + static_cast<std::size_t>(i)];
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

inline std::uintptr_t AddressAt(const std::uint8_t* bytes, std::size_t offset) {
  std::uintptr_t v = 0;
  for (int i = static_cast<int>(kAddressBytes) - 1; i >= 0; --i) {
    v = (v << 8) | bytes[offset + static_cast<std::size_t>(i)];
  }
  return v;
}

}  // namespace shell_test
