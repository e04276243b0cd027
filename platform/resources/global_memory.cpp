/*
 * Hands out memory blocks behind handles that are looked up in a table of live blocks before use.
 * One mutex guards the table, the lock counts and the resizing, but it is not held while a caller
 * works on the bytes that GlobalLock returned. GlobalFree ignores the lock count, so pointers
 * obtained earlier dangle after it.
 */
#include "platform/resources/global_memory.h"

#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

struct GlobalBlock {
  std::vector<unsigned char> bytes;
  bool movable = false;
  UINT locks = 0;
};

// Every live block, keyed by its handle, so that handles can be checked.
struct BlockTable {
  std::mutex mutex;
  std::unordered_map<HGLOBAL, GlobalBlock*> blocks;
};

BlockTable& Table() {
  static BlockTable* table = new BlockTable;  // outlives static destructors
  return *table;
}

// The caller must hold the table's mutex for as long as it uses the result, since GlobalFree may
// delete the block once the mutex is free.
GlobalBlock* Find(BlockTable& table, HGLOBAL handle) {
  const auto it = table.blocks.find(handle);
  return it == table.blocks.end() ? nullptr : it->second;
}

// A block of size 0 still needs a distinct, valid address.
unsigned char* DataOf(GlobalBlock& block) {
  static unsigned char empty = 0;
  return block.bytes.empty() ? &empty : block.bytes.data();
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
  if (flags & ~(GMEM_MOVEABLE | GMEM_ZEROINIT)) return nullptr;
  auto* block = new (std::nothrow) GlobalBlock;
  if (!block) return nullptr;
  try {
    block->bytes.resize(bytes);  // value-initialised: zero either way
  } catch (const std::exception&) {
    delete block;
    return nullptr;
  }
  block->movable = (flags & GMEM_MOVEABLE) != 0;
  // The handle is the address of the record, not of its bytes, so even a fixed block's data must
  // be reached through GlobalLock.
  auto handle = reinterpret_cast<HGLOBAL>(block);
  BlockTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  table.blocks[handle] = block;
  return handle;
}

void* GlobalLock(HGLOBAL handle) {
  BlockTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  GlobalBlock* block = Find(table, handle);
  if (!block) return nullptr;
  if (block->movable && block->locks < GMEM_LOCKCOUNT) ++block->locks;
  return DataOf(*block);
}

BOOL GlobalUnlock(HGLOBAL handle) {
  BlockTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  GlobalBlock* block = Find(table, handle);
  // Fixed blocks never count locks, so unlocking one gives FALSE just as an unknown handle does.
  if (!block || !block->movable || block->locks == 0) return FALSE;
  --block->locks;
  return block->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
  GlobalBlock* block = nullptr;
  {
    BlockTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    block = Find(table, handle);
    if (!block) return handle;
    // Erasing under the mutex lets only one of two racing calls find the block; the other gets its
    // handle back. The delete can then run outside the lock.
    table.blocks.erase(handle);
  }
  delete block;
  return nullptr;
}

SIZE_T GlobalSize(HGLOBAL handle) {
  BlockTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  GlobalBlock* block = Find(table, handle);
  return block ? block->bytes.size() : 0;
}

UINT GlobalFlags(HGLOBAL handle) {
  BlockTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  GlobalBlock* block = Find(table, handle);
  return block ? (block->locks & GMEM_LOCKCOUNT) : GMEM_INVALID_HANDLE;
}

bool ResizeGlobalBlock(HGLOBAL handle, SIZE_T bytes) {
  BlockTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  GlobalBlock* block = Find(table, handle);
  if (!block) return false;
  // A fixed or locked block keeps its address: it may only grow in place.
  if ((!block->movable || block->locks > 0) && bytes > block->bytes.capacity()) return false;
  try {
    // Within its capacity the vector does not reallocate, so a locked block of 100 bytes cut to 40
    // can grow back to 100 in place. If the allocation fails, the old contents remain.
    block->bytes.resize(bytes);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace platform
