/*
 * Implements a reference-counted byte stream over a global memory block. The stream holds the
 * block's handle and locks it just for the copy inside a read or write, so no pointer into the
 * block outlives a call. It keeps its own size and position; writes and SetSize resize the block
 * and then record the new size. Creation gives the caller the first reference, and the last
 * Release destroys the stream and, if asked for, the block.
 */
#include "platform/resources/stream.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

#include "platform/resources/global_memory.h"

namespace platform {
namespace {

class GlobalStream final : public IStream {
 public:
  GlobalStream(HGLOBAL block, bool delete_on_release)
      : block_(block), delete_on_release_(delete_on_release), size_(GlobalSize(block)) {}

  ULONG AddRef() override { return ++references_; }

  ULONG Release() override {
    const ULONG left = --references_;
    if (left == 0) {
      if (delete_on_release_) GlobalFree(block_);
      delete this;
    }
    return left;
  }

  HRESULT Read(void* buffer, ULONG bytes, ULONG* read) override {
    if (read) *read = 0;
    if (!buffer && bytes > 0) return STG_E_INVALIDPOINTER;
    // Another stream over the same block may have shrunk it.
    const std::uint64_t end = std::min<std::uint64_t>(size_, GlobalSize(block_));
    // With 10 bytes and the position at 8, a request for 5 copies 2 and still returns S_OK. A
    // position at or past the end gives 0 bytes, and the test avoids an unsigned wrap in the
    // subtraction.
    const std::uint64_t available = position_ < end ? end - position_ : 0;
    const auto count = static_cast<ULONG>(std::min<std::uint64_t>(bytes, available));
    if (count > 0) {
      auto* data = static_cast<unsigned char*>(GlobalLock(block_));
      if (!data) return STG_E_INVALIDFUNCTION;
      std::memcpy(buffer, data + position_, count);
      GlobalUnlock(block_);
    }
    position_ += count;
    if (read) *read = count;
    return S_OK;
  }

  HRESULT Write(const void* buffer, ULONG bytes, ULONG* written) override {
    if (written) *written = 0;
    if (!buffer && bytes > 0) return STG_E_INVALIDPOINTER;
    // Returning here means that an empty write past the end does not grow the block.
    if (bytes == 0) return S_OK;
    const std::uint64_t end = position_ + bytes;
    if (end > size_) {
      if (end > SIZE_MAX || !ResizeGlobalBlock(block_, static_cast<SIZE_T>(end))) {
        return STG_E_MEDIUMFULL;
      }
      size_ = end;
    }
    // Locked after the resize, since resizing a movable block may change its address.
    auto* data = static_cast<unsigned char*>(GlobalLock(block_));
    if (!data) return STG_E_INVALIDFUNCTION;
    std::memcpy(data + position_, buffer, bytes);
    GlobalUnlock(block_);
    position_ = end;
    if (written) *written = bytes;
    return S_OK;
  }

  HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override {
    std::int64_t base = 0;
    switch (origin) {
      case STREAM_SEEK_SET: base = 0; break;
      case STREAM_SEEK_CUR: base = static_cast<std::int64_t>(position_); break;
      case STREAM_SEEK_END: base = static_cast<std::int64_t>(size_); break;
      default: return STG_E_INVALIDFUNCTION;
    }
    const std::int64_t target = base + move.QuadPart;
    if ((move.QuadPart < 0 && target > base) || target < 0) return STG_E_INVALIDFUNCTION;
    // A target past the end is accepted: the size stays as it is until a write there grows the
    // block. From the end of 10 bytes, a move of -4 gives 6.
    position_ = static_cast<std::uint64_t>(target);
    if (position) position->QuadPart = position_;
    return S_OK;
  }

  HRESULT SetSize(ULARGE_INTEGER size) override {
    if (size.QuadPart > SIZE_MAX || !ResizeGlobalBlock(block_, static_cast<SIZE_T>(size.QuadPart))) {
      return STG_E_MEDIUMFULL;
    }
    // The position is not adjusted, so after shrinking it may lie past the end, where Read gives 0
    // bytes.
    size_ = size.QuadPart;
    return S_OK;
  }

  HGLOBAL block() const { return block_; }

 private:
  // Private, so the stream cannot be deleted from outside and ends through Release.
  ~GlobalStream() = default;

  HGLOBAL block_;
  bool delete_on_release_;
  std::uint64_t size_;
  std::uint64_t position_ = 0;
  std::atomic<ULONG> references_{1};
};

}  // namespace

HRESULT CreateStreamOnHGlobal(HGLOBAL block, BOOL delete_on_release, IStream** stream) {
  if (!stream) return E_INVALIDARG;
  *stream = nullptr;
  // Matters on failure alone: a block made here is freed, a caller's block is not. Once created,
  // `delete_on_release` decides.
  const bool owned_here = block == nullptr;
  if (owned_here) {
    block = GlobalAlloc(GMEM_MOVEABLE, 0);
    if (!block) return E_OUTOFMEMORY;
  } else if (GlobalFlags(block) == GMEM_INVALID_HANDLE) {
    return E_INVALIDARG;
  }
  auto* created = new (std::nothrow) GlobalStream(block, delete_on_release != FALSE);
  if (!created) {
    if (owned_here) GlobalFree(block);
    return E_OUTOFMEMORY;
  }
  *stream = created;
  return S_OK;
}

HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* block) {
  if (!stream || !block) return E_INVALIDARG;
  // Another IStream implementation fails the cast and is refused. The handle returned stays under
  // the stream's delete-on-release setting.
  auto* global = dynamic_cast<GlobalStream*>(stream);
  if (!global) return E_INVALIDARG;
  *block = global->block();
  return S_OK;
}

}  // namespace platform
