// A byte stream over a global memory block, as the image decoder reads it:
// reference counted, with a read/write position. The block is reached through
// its handle on every access, so it may be locked or unlocked meanwhile.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

namespace platform {

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT STG_E_INVALIDFUNCTION = static_cast<HRESULT>(0x80030001u);
constexpr HRESULT STG_E_INVALIDPOINTER = static_cast<HRESULT>(0x80030009u);
constexpr HRESULT STG_E_MEDIUMFULL = static_cast<HRESULT>(0x80030070u);

constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

struct LARGE_INTEGER {
  std::int64_t QuadPart;
};
struct ULARGE_INTEGER {
  std::uint64_t QuadPart;
};

constexpr DWORD STREAM_SEEK_SET = 0;
constexpr DWORD STREAM_SEEK_CUR = 1;
constexpr DWORD STREAM_SEEK_END = 2;

class IStream {
 public:
  // Adds a reference; returns the new count.
  virtual ULONG AddRef() = 0;
  // Drops a reference; at 0 the stream is gone (and its block freed when it
  // was created to delete it on release). Returns the new count.
  virtual ULONG Release() = 0;
  // Copies up to `bytes` from the position on; `read` (may be null) gets the
  // count, which is short at the end of the stream.
  virtual HRESULT Read(void* buffer, ULONG bytes, ULONG* read) = 0;
  // Writes at the position, growing the block when needed.
  virtual HRESULT Write(const void* buffer, ULONG bytes, ULONG* written) = 0;
  // Moves the position relative to the start, the position or the end; a
  // position before the start is refused. `position` (may be null) gets it.
  virtual HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) = 0;
  // Sets the stream's size, resizing the block.
  virtual HRESULT SetSize(ULARGE_INTEGER size) = 0;

 protected:
  ~IStream() = default;
};

// A stream over `block` (null: a new movable block of size 0). With
// `delete_on_release` the block is freed when the last reference goes.
PLATFORM_API HRESULT CreateStreamOnHGlobal(HGLOBAL block, BOOL delete_on_release, IStream** stream);

// The block under a stream made by CreateStreamOnHGlobal.
PLATFORM_API HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* block);

}  // namespace platform
