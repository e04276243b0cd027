// Movable global memory (locks counted, handles checked) and the stream over
// a block that the image decoder reads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/resources/global_memory.h"
#include "platform/resources/stream.h"

namespace {

using namespace platform;

// Covers global memory blocks and the IStream built over them. The memory tests follow a handle
// through allocation, counted locks and release, and check that calls on a bad handle report
// failure. The stream tests put text into a block with BlockOf, wrap it with CreateStreamOnHGlobal
// and read it back with ReadAll. Ownership hangs on the delete flag: with TRUE the last Release
// frees the block, with FALSE the test must free it.
TEST(GlobalMemory, MovableBlockCountsLocksAndUnlocksDownToZero) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalFlags(block), 0u);
  void* first = GlobalLock(block);
  void* second = GlobalLock(block);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 2u);
  EXPECT_EQ(GlobalUnlock(block), TRUE) << "one lock is left";
  EXPECT_EQ(GlobalUnlock(block), FALSE) << "the count reached 0";
  EXPECT_EQ(GlobalUnlock(block), FALSE) << "not locked at all";
  EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u);
  EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemory, FixedBlockDoesNotCount) {
  HGLOBAL block = GlobalAlloc(GMEM_FIXED, 4);
  ASSERT_NE(block, nullptr);
  EXPECT_NE(GlobalLock(block), nullptr);
  EXPECT_EQ(GlobalFlags(block), 0u);
  // FALSE also means that the count is zero, so a fixed block gives it at once, even after a lock.
  EXPECT_EQ(GlobalUnlock(block), FALSE);
  EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemory, SizesAndZeroedContents) {
  struct Case {
    UINT flags;
    SIZE_T bytes;
  };
  for (const Case c : {Case{GMEM_MOVEABLE, 0}, Case{GHND, 1}, Case{GPTR, 4096}, Case{GMEM_MOVEABLE, 100000}}) {
    HGLOBAL block = GlobalAlloc(c.flags, c.bytes);
    ASSERT_NE(block, nullptr) << c.bytes;
    EXPECT_EQ(GlobalSize(block), c.bytes);
    const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr) << "a block of size 0 still locks";
    // GMEM_MOVEABLE does not ask for zeroed memory, yet the check covers those cases too: this
    // layer must clear every block.
    for (SIZE_T i = 0; i < c.bytes; ++i) ASSERT_EQ(bytes[i], 0) << i;
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
  }
}

TEST(GlobalMemory, StaleAndForeignHandlesFailWithoutHarm) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 8);
  ASSERT_EQ(GlobalFree(block), nullptr);
  int unrelated = 0;
  // A handle already freed, an address that never was a handle, and null.
  for (HGLOBAL bad : {block, reinterpret_cast<HGLOBAL>(&unrelated), static_cast<HGLOBAL>(nullptr)}) {
    EXPECT_EQ(GlobalFree(bad), bad) << "a failed free returns the handle";
    EXPECT_EQ(GlobalLock(bad), nullptr);
    EXPECT_EQ(GlobalUnlock(bad), FALSE);
    EXPECT_EQ(GlobalSize(bad), 0u);
    EXPECT_EQ(GlobalFlags(bad), GMEM_INVALID_HANDLE);
  }
  EXPECT_EQ(GlobalAlloc(0x8000, 8), nullptr) << "unknown flags";
}

// A movable block holding `text`, unlocked.
HGLOBAL BlockOf(const std::string& text) {
  // The caller owns the returned handle until it passes it to a stream created with TRUE.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size());
  std::memcpy(GlobalLock(block), text.data(), text.size());
  GlobalUnlock(block);
  return block;
}

// Reads until a call returns less than was asked for, which marks the end; running out of data
// still gives S_OK. When the length is a multiple of chunk, one more read returns 0 bytes. chunk
// must be at least 1, since with 0 no read is ever short and the loop would not stop.
std::string ReadAll(IStream* stream, ULONG chunk) {
  std::string out;
  std::vector<char> buffer(chunk);
  for (;;) {
    ULONG read = 0;
    EXPECT_EQ(stream->Read(buffer.data(), chunk, &read), S_OK);
    out.append(buffer.data(), read);
    if (read < chunk) return out;
  }
}

TEST(HGlobalStream, ReadsTheBlockInChunksToItsEnd) {
  const std::string text = "0123456789abcdefghij";
  // The text has 20 characters: 1 and 20 divide it and need a final empty read, 3 and 7 end on a
  // partial read, and 64 takes it all at once.
  for (ULONG chunk : {1u, 3u, 7u, 20u, 64u}) {
    HGLOBAL block = BlockOf(text);
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(block, TRUE, &stream), S_OK);
    EXPECT_EQ(ReadAll(stream, chunk), text) << chunk;
    EXPECT_EQ(stream->Release(), 0u);
  }
}

TEST(HGlobalStream, SeeksFromEachOrigin) {
  struct Case {
    DWORD origin;
    std::int64_t move;
    HRESULT result;
    std::uint64_t position;  // after the seek (unchanged when refused)
  };
  // The stream starts each case at position 4 of a 10-byte block.
  const Case cases[] = {
      {STREAM_SEEK_SET, 0, S_OK, 0},  {STREAM_SEEK_SET, 7, S_OK, 7},
      {STREAM_SEEK_CUR, 3, S_OK, 7},  {STREAM_SEEK_CUR, -4, S_OK, 0},
      {STREAM_SEEK_END, -1, S_OK, 9}, {STREAM_SEEK_END, 5, S_OK, 15},
      {STREAM_SEEK_CUR, -5, STG_E_INVALIDFUNCTION, 4}, {STREAM_SEEK_SET, -1, STG_E_INVALIDFUNCTION, 4},
      {7, 0, STG_E_INVALIDFUNCTION, 4},
  };
  for (const Case& c : cases) {
    IStream* stream = nullptr;
    // Each case gets its own stream and block; TRUE lets the Release below free both.
    ASSERT_EQ(CreateStreamOnHGlobal(BlockOf("ABCDEFGHIJ"), TRUE, &stream), S_OK);
    ASSERT_EQ(stream->Seek(LARGE_INTEGER{4}, STREAM_SEEK_SET, nullptr), S_OK);
    ULARGE_INTEGER position{12345};
    EXPECT_EQ(stream->Seek(LARGE_INTEGER{c.move}, c.origin, &position), c.result);
    ULARGE_INTEGER now{};
    // Moving by 0 from the current position changes nothing and reports where the stream stands,
    // also after a refused seek.
    stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_CUR, &now);
    EXPECT_EQ(now.QuadPart, c.position) << c.origin << " " << c.move;
    char byte = 0;
    ULONG read = 99;
    stream->Read(&byte, 1, &read);
    // A seek past the end is allowed, but a read there finds nothing: position 15 of 10 bytes
    // gives 0, while position 7 gives 'H'.
    EXPECT_EQ(read, c.position < 10 ? 1u : 0u);
    if (read == 1) {
      EXPECT_EQ(byte, static_cast<char>('A' + c.position));
    }
    stream->Release();
  }
}

TEST(HGlobalStream, ReferencesKeepItAliveAndTheBlockFollowsDeleteOnRelease) {
  for (BOOL delete_on_release : {TRUE, FALSE}) {
    HGLOBAL block = BlockOf("xyz");
    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(block, delete_on_release, &stream), S_OK);
    // Creation hands out the first reference, so this one is the second.
    EXPECT_EQ(stream->AddRef(), 2u);
    EXPECT_EQ(stream->Release(), 1u);
    EXPECT_EQ(GlobalSize(block), 3u) << "still referenced";
    EXPECT_EQ(stream->Release(), 0u);
    if (delete_on_release) {
      EXPECT_EQ(GlobalFlags(block), GMEM_INVALID_HANDLE) << "freed with the last reference";
    } else {
      EXPECT_EQ(GlobalSize(block), 3u) << "the caller's block stays";
      EXPECT_EQ(GlobalFree(block), nullptr);
    }
  }
}

TEST(HGlobalStream, ReadingLeavesTheCallersLockAsItWas) {
  HGLOBAL block = BlockOf("locked");
  GlobalLock(block);
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnHGlobal(block, FALSE, &stream), S_OK);
  EXPECT_EQ(ReadAll(stream, 4), "locked");
  // Only the test's own lock may remain: any lock the stream takes in order to read must be undone
  // by the time the read returns.
  EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 1u);
  stream->Release();
  EXPECT_EQ(GlobalUnlock(block), FALSE);
  GlobalFree(block);
}

TEST(HGlobalStream, WritesGrowANewBlockAndSeekBackReadsThem) {
  IStream* stream = nullptr;
  // Without a block the stream allocates its own, which TRUE makes it free at the end.
  ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
  ULONG written = 0;
  EXPECT_EQ(stream->Write("hello", 5, &written), S_OK);
  EXPECT_EQ(written, 5u);
  // The first write ends at 5, so writing one byte at 8 makes the size 9 and leaves bytes 5 to 7
  // as a gap.
  stream->Seek(LARGE_INTEGER{8}, STREAM_SEEK_SET, nullptr);
  EXPECT_EQ(stream->Write("!", 1, &written), S_OK);
  HGLOBAL block = nullptr;
  ASSERT_EQ(GetHGlobalFromStream(stream, &block), S_OK);
  EXPECT_EQ(GlobalSize(block), 9u);
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr);
  // The length 9 is given because the expected text contains zero bytes, at which a plain literal
  // would be cut off.
  EXPECT_EQ(ReadAll(stream, 16), std::string("hello\0\0\0!", 9)) << "the gap is zero";
  EXPECT_EQ(stream->Release(), 0u);
  EXPECT_EQ(GlobalFlags(block), GMEM_INVALID_HANDLE);
}

TEST(HGlobalStream, ALockedBlockIsNotMovedUnderItsLock) {
  HGLOBAL block = BlockOf("ab");
  void* address = GlobalLock(block);
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnHGlobal(block, FALSE, &stream), S_OK);
  // Writing at the end forces the block to grow from 2 to 65538 bytes, which could move it while
  // the test still holds its address.
  stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_END, nullptr);
  const std::string big(1 << 16, 'z');
  // Starts at 1 so that the 0 below must come from the failed write.
  ULONG written = 1;
  EXPECT_EQ(stream->Write(big.data(), static_cast<ULONG>(big.size()), &written), STG_E_MEDIUMFULL);
  EXPECT_EQ(written, 0u);
  // This takes a second lock, hence the two unlocks below.
  EXPECT_EQ(GlobalLock(block), address);
  stream->Release();
  GlobalUnlock(block);
  GlobalUnlock(block);
  GlobalFree(block);
}

TEST(HGlobalStream, RefusesBadArguments) {
  // A non-null dummy, so the null check at the end shows that a refused call clears the output.
  IStream* stream = reinterpret_cast<IStream*>(1);
  EXPECT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, nullptr), E_INVALIDARG);
  HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, 1);
  GlobalFree(freed);
  EXPECT_EQ(CreateStreamOnHGlobal(freed, TRUE, &stream), E_INVALIDARG);
  EXPECT_EQ(stream, nullptr);
}

}  // namespace
