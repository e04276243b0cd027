/*
 * Keeps recording and playback in separate buffers: Write appends to bytes_, while Read walks
 * stored_, which BeginReading replaces, rewinding the position and shortfall.
 */
#include "host/state_stream.h"

#include <cstring>

namespace trivo {

bool StateStream::Write(std::intptr_t count, const void* bytes) {
  // A null address is accepted only with a count of 0.
  if (count < 0 || count > kMaxItemBytes || (count > 0 && bytes == nullptr)) return false;
  const auto* first = static_cast<const std::uint8_t*>(bytes);
  bytes_.insert(bytes_.end(), first, first + count);
  return true;
}

void StateStream::BeginReading(std::vector<std::uint8_t> stored) {
  stored_ = std::move(stored);
  readPosition_ = 0;
  shortfall_ = 0;
}

bool StateStream::Read(std::intptr_t count, void* destination) {
  if (count < 0 || count > kMaxItemBytes || (count > 0 && destination == nullptr)) return false;
  const std::size_t wanted = static_cast<std::size_t>(count);
  // With 3 bytes left and 8 wanted, 3 are copied, 5 zeroed and 5 added to shortfall_;
  // readPosition_ stops at the end, so bytesLeft() cannot wrap.
  const std::size_t available = wanted < bytesLeft() ? wanted : bytesLeft();
  auto* out = static_cast<std::uint8_t*>(destination);
  if (available > 0) std::memcpy(out, stored_.data() + readPosition_, available);
  if (available < wanted) std::memset(out + available, 0, wanted - available);
  readPosition_ += available;
  shortfall_ += wanted - available;
  return available == wanted;
}

}  // namespace trivo
