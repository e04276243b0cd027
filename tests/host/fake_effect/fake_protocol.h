// What the host tests and the fake effect library agree on: the fake's
// parameters, and the special parameter indices through which a test makes
// the fake call the host or open a critical-change bracket.
#pragma once

#include <cstdint>

namespace fake {

// Announced parameters, in announcement order: 3, 5, 7, 8, 9, 2, then 0.
constexpr std::int32_t kGain = 3;    // real, -12..12
constexpr std::int32_t kEnable = 5;  // switch
constexpr std::int32_t kMode = 7;    // list "Low" 2, "High" 1, "Both" 3
constexpr std::int32_t kShape = 8;   // list: "Soft" 1, "Hard" 2; in mode 3 "A" 10, "B" 20, "C" 30
constexpr std::int32_t kLocks = 9;   // three flags
constexpr std::int32_t kCount = 2;   // integer 1..4
constexpr std::int32_t kPinType = 0;

// SetParameter with a CallRequest*: the fake sends the opcode with a and b
// through its callback and stores the result.
constexpr std::int32_t kCallHost = 100;
struct CallRequest {
  std::int32_t opcode;
  std::intptr_t a;
  std::intptr_t b;
  std::int32_t result;
};

// SetParameter with a BracketRequest*: the fake sends 131, calls during(context),
// then sends 132.
constexpr std::int32_t kBracket = 101;
struct BracketRequest {
  void (*during)(void* context);
  void* context;
};

// GetParameter of these indices reports what the fake saw (one int32).
constexpr std::int32_t kSeenBlockSize = 50;      // opcode 11 (0, 1) at construction
constexpr std::int32_t kSeenSampleRate = 51;     // opcode 11 (1, 1)
constexpr std::int32_t kSeenIntegerWidth = 52;   // opcode 17 (1, 0)
constexpr std::int32_t kStartBlockLength = 53;   // sample count of opcode 8 at Start
constexpr std::int32_t kOversizedBlocks = 54;    // Process calls with more samples than that
constexpr std::int32_t kProcessInBracket = 55;   // Process calls while its bracket was open
constexpr std::int32_t kProcessCalls = 56;

// Output pin o carries input pin o / 4 times (o % 4 + 1) / 8, in each pin's
// own format, truncated toward zero for integer pins.
inline double OutputFactor(int outputPin) { return (outputPin % 4 + 1) / 8.0; }

// The stored state: three items, 4 + 8 + 12 bytes (mode, gain, locks).
constexpr int kStateBytes = 24;

}  // namespace fake
