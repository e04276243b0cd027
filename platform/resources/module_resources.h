// Resources embedded in a module (the effect library, a test module) and
// found by module handle, type and id or name. A module registers its table
// when it is loaded and withdraws it before it goes away; the table itself
// (entries and bytes) stays owned by the module. Generated tables come from
// the trivo_embed_resources CMake function (cmake/TrivoResources.cmake).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win_types.h"

namespace platform {

using LPCSTR = const char*;

// A resource id or type number in the place of a name, as the platform does:
// numbers below 0x10000 travel as pointers.
inline LPCSTR MAKEINTRESOURCEA(WORD id) {
  return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id));
}
inline LPCSTR MAKEINTRESOURCE(WORD id) { return MAKEINTRESOURCEA(id); }
inline bool IS_INTRESOURCE(LPCSTR name) {
  return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0;
}

constexpr WORD RT_ICON_ID = 3;
constexpr WORD RT_BITMAP_ID = 2;
constexpr WORD RT_RCDATA_ID = 10;
constexpr WORD RT_GROUP_ICON_ID = 14;
inline const LPCSTR RT_BITMAP = MAKEINTRESOURCE(RT_BITMAP_ID);
inline const LPCSTR RT_ICON = MAKEINTRESOURCE(RT_ICON_ID);
inline const LPCSTR RT_RCDATA = MAKEINTRESOURCE(RT_RCDATA_ID);
inline const LPCSTR RT_GROUP_ICON = MAKEINTRESOURCE(RT_GROUP_ICON_ID);

// One resource of a module's table. Type and name are each a number (the
// `_id` field, with the string null) or a string such as "PNG".
struct ResourceEntry {
  WORD type_id;
  const char* type_name;
  WORD id;
  const char* name;
  const BYTE* data;
  DWORD size;
};

struct ResourceTable {
  const ResourceEntry* entries;
  std::size_t count;
};

// Makes `module`'s table known, replacing one registered before. False for a
// null module, a null table with entries, or an entry without type, name or
// bytes. Entries with the same type and name: the first one is found.
PLATFORM_API BOOL RegisterModuleResources(HINSTANCE module, const ResourceEntry* entries,
                                       std::size_t count);

// Withdraws `module`'s table; its resource handles and shared icons become
// invalid. False when none was registered.
PLATFORM_API BOOL UnregisterModuleResources(HINSTANCE module);

// The handle of the module (executable or shared library) that holds
// `address`: its load address, as the platform's module handles are. Null
// when the address lies in no module.
PLATFORM_API HINSTANCE ModuleOfAddress(const void* address);

// The resource of `type` named `name` in `module`. A name or type is a number
// made with MAKEINTRESOURCE, a "#number" string, or a name compared without
// case. Null when the module, type or name is not there.
PLATFORM_API HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);

// A handle to the resource's bytes (valid while the module's table is
// registered); null for a handle that is not one of `module`'s (a null
// module accepts a resource of any module).
PLATFORM_API HGLOBAL LoadResource(HMODULE module, HRSRC resource);

// The address of a loaded resource's bytes; null for anything else.
PLATFORM_API const void* LockResource(HGLOBAL loaded);

// The resource's size in bytes; 0 for a handle that is not one of `module`'s.
PLATFORM_API DWORD SizeofResource(HMODULE module, HRSRC resource);

// Resources need no freeing; kept for callers written that way.
PLATFORM_API BOOL FreeResource(HGLOBAL loaded);

}  // namespace platform
