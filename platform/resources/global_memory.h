// Global memory blocks: fixed or movable, locked to get their address. A
// movable block counts its locks; the layer's stream reads through one.
// Handles are checked, so a stale or foreign handle fails instead of crashing.
#pragma once

#include <cstddef>

#include "platform/win_types.h"

namespace platform {

using SIZE_T = std::size_t;

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;
constexpr UINT GMEM_LOCKCOUNT = 0x00FF;
constexpr UINT GMEM_INVALID_HANDLE = 0x8000;

// A new block of `bytes` (0 is allowed), zeroed with GMEM_ZEROINIT; null when
// the flags hold unknown bits or the memory is not there.
PLATFORM_API HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);

// The block's address; a movable block's lock count rises by one (up to 255,
// where it stays). Null for an invalid handle.
PLATFORM_API void* GlobalLock(HGLOBAL block);

// Lowers a movable block's lock count. Non-zero while it is still locked; 0
// when the count reached 0, was already 0, or the handle is invalid.
PLATFORM_API BOOL GlobalUnlock(HGLOBAL block);

// Frees the block, locked or not. Null on success, the handle on failure
// (unknown or already freed).
PLATFORM_API HGLOBAL GlobalFree(HGLOBAL block);

// The block's size in bytes; 0 for an invalid handle.
PLATFORM_API SIZE_T GlobalSize(HGLOBAL block);

// The lock count in the low byte (GMEM_LOCKCOUNT); GMEM_INVALID_HANDLE for an
// invalid handle.
PLATFORM_API UINT GlobalFlags(HGLOBAL block);

// Resizes a block's contents (internal to the layer: the stream grows its
// block with it). False for an invalid handle, when memory runs out, or when
// a fixed or locked block would have to move; added bytes are zero.
bool ResizeGlobalBlock(HGLOBAL block, SIZE_T bytes);

}  // namespace platform
