// The stored state of one instance as the host keeps it: the bytes the effect
// writes item by item with callback opcode 13, handed back in the same order
// with opcode 14.
#pragma once

#include <cstdint>
#include <vector>

namespace trivo {

class StateStream {
 public:
  // Items larger than this are refused: a damaged count must not make the
  // host allocate or copy without end.
  static constexpr std::int64_t kMaxItemBytes = 16 << 20;

  // Starts a new recording (SaveState).
  void BeginWriting() { bytes_.clear(); }
  // Opcode 13: appends count bytes; false for a null address or a count out
  // of range.
  bool Write(std::intptr_t count, const void* bytes);
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  // Starts handing out stored bytes (LoadState).
  void BeginReading(std::vector<std::uint8_t> stored);
  // Opcode 14: fills count bytes with the next stored ones. When fewer remain
  // the rest is zero-filled and the shortfall counted, so that the effect
  // never reads undefined memory; false then.
  bool Read(std::intptr_t count, void* destination);
  std::size_t bytesRead() const { return readPosition_; }
  std::size_t shortfall() const { return shortfall_; }
  std::size_t bytesLeft() const { return stored_.size() - readPosition_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::vector<std::uint8_t> stored_;
  std::size_t readPosition_ = 0;
  std::size_t shortfall_ = 0;
};

}  // namespace trivo
