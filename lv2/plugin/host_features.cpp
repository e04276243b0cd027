#include "lv2/plugin/host_features.h"

#include <sys/uio.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace trivo::lv2 {
namespace {

constexpr std::size_t kMaxUriBytes = 512;
constexpr std::uintptr_t kPageBytes = 4096;

// Copies size bytes from address; false when any of them is unreadable.
bool CopyReadable(const void* address, void* target, std::size_t size) {
  iovec local{target, size};
  iovec remote{const_cast<void*>(address), size};
  return process_vm_readv(getpid(), &local, 1, &remote, 1, 0) == static_cast<ssize_t>(size);
}

// Whether the zero-terminated text at address equals wanted, reading no byte
// past its terminator (page by page, so that a short text at a page's end
// does not read into the next page).
bool ReadableTextEquals(const char* address, const char* wanted) {
  if (address == nullptr) return false;
  const std::size_t length = std::strlen(wanted);
  if (length >= kMaxUriBytes) return false;
  char text[kMaxUriBytes + 1] = {};
  std::size_t have = 0;
  while (have <= length) {
    const auto at = reinterpret_cast<std::uintptr_t>(address) + have;
    std::size_t chunk = kPageBytes - at % kPageBytes;
    if (chunk > length + 1 - have) chunk = length + 1 - have;
    if (!CopyReadable(address + have, text + have, chunk)) return false;
    have += chunk;
  }
  return std::memcmp(text, wanted, length + 1) == 0;
}

}  // namespace

const void* FindFeature(const LV2_Feature* const* features, const char* uri) {
  if (features == nullptr) return nullptr;
  for (std::size_t i = 0;; ++i) {
    const LV2_Feature* entry = nullptr;
    if (!CopyReadable(features + i, &entry, sizeof entry) || entry == nullptr) return nullptr;
    LV2_Feature feature{};
    if (!CopyReadable(entry, &feature, sizeof feature)) continue;
    if (ReadableTextEquals(feature.URI, uri)) return feature.data;
  }
}

}  // namespace trivo::lv2
