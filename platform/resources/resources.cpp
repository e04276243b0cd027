/*
 * Keeps the resource tables of loaded modules and answers lookups by module, type and name.
 * Registering copies each entry into a record of its own, whose address then serves as both
 * resource handle and memory handle. FindResourceA hands that address out, and the calls that take
 * it back check it against the set of live records before reading it. Names and bytes are not
 * copied, so the module must keep them in place until it withdraws its table. One mutex guards the
 * whole registry.
 */
#include "platform/resources/module_resources.h"

#include <dlfcn.h>
#include <strings.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "platform/resources/resource_icon_cache.h"

namespace platform {
namespace {

// One registered resource; its address is the resource handle and, for a
// loaded resource, the memory handle too (resources need no copying).
struct ResourceRecord {
  HMODULE module;
  ResourceEntry entry;
};

// `modules` owns the records and `live` lists the same addresses, so both must change together
// under the mutex. Each record has its own allocation, which keeps its address fixed when the
// vector is moved.
struct Registry {
  std::mutex mutex;
  std::map<HMODULE, std::vector<std::unique_ptr<ResourceRecord>>> modules;
  std::unordered_set<const ResourceRecord*> live;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry;  // outlives static destructors of modules
  return *registry;
}

// A name or type as given to FindResourceA: a number or a string.
struct Key {
  bool numeric = false;
  WORD id = 0;
  const char* text = nullptr;
};

// Reads "#14" as the number 14, the same key as MAKEINTRESOURCE(14). "#", "#12x" and "#70000" are
// refused: no digits, trailing text, and a value above 0xFFFF. A plain name is borrowed, not
// copied.
bool ParseKey(LPCSTR value, Key& key) {
  if (!value) return false;
  if (IS_INTRESOURCE(value)) {
    key.numeric = true;
    key.id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(value));
    return true;
  }
  if (value[0] == '#') {
    char* end = nullptr;
    const unsigned long number = std::strtoul(value + 1, &end, 10);
    if (end == value + 1 || *end != '\0' || number > 0xFFFF) return false;
    key.numeric = true;
    key.id = static_cast<WORD>(number);
    return true;
  }
  key.text = value;
  return true;
}

// A number does not match an entry that has a string, even if its id field agrees.
bool Matches(const Key& key, WORD id, const char* name) {
  if (key.numeric) return name == nullptr && id == key.id;
  return name != nullptr && strcasecmp(name, key.text) == 0;
}

// The address is looked up in `live` before anything is read through it, so a null or withdrawn
// handle is not dereferenced. A null module skips the owner test.
const ResourceRecord* Checked(HMODULE module, const void* handle) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  const auto* record = static_cast<const ResourceRecord*>(handle);
  if (registry.live.count(record) == 0) return nullptr;
  if (module && record->module != module) return nullptr;
  return record;
}

// Null data is accepted when the size is 0, so an empty resource can be registered.
bool EntryIsWellFormed(const ResourceEntry& entry) {
  const bool has_type = entry.type_name != nullptr || entry.type_id != 0;
  const bool has_name = entry.name != nullptr || entry.id != 0;
  return has_type && has_name && (entry.data != nullptr || entry.size == 0);
}

// The caller holds the registry mutex, which is not recursive. Addresses leave `live` first,
// because erasing the module's entry frees the records they are taken from.
void DropModule(Registry& registry, HMODULE module) {
  const auto it = registry.modules.find(module);
  if (it == registry.modules.end()) return;
  for (const auto& record : it->second) registry.live.erase(record.get());
  registry.modules.erase(it);
}

}  // namespace

BOOL RegisterModuleResources(HINSTANCE module, const ResourceEntry* entries, std::size_t count) {
  if (!module || (!entries && count > 0)) return FALSE;
  // The whole table is checked before anything changes, so one bad entry leaves the previous table
  // and its icons in place.
  for (std::size_t i = 0; i < count; ++i) {
    if (!EntryIsWellFormed(entries[i])) return FALSE;
  }
  std::vector<std::unique_ptr<ResourceRecord>> records;
  records.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    records.push_back(std::make_unique<ResourceRecord>(ResourceRecord{module, entries[i]}));
  }
  // Icons decoded from the old table go too. This comes before the registry lock, so the icon
  // cache mutex and the registry mutex are not held together.
  ReleaseModuleIcons(module);
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  DropModule(registry, module);
  // Must come before the move below, which leaves `records` empty.
  for (const auto& record : records) registry.live.insert(record.get());
  registry.modules[module] = std::move(records);
  return TRUE;
}

BOOL UnregisterModuleResources(HINSTANCE module) {
  ReleaseModuleIcons(module);
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  if (registry.modules.count(module) == 0) return FALSE;
  DropModule(registry, module);
  return TRUE;
}

HINSTANCE ModuleOfAddress(const void* address) {
  Dl_info info{};
  // dladdr returns 0 when no loaded module contains the address.
  if (!address || dladdr(address, &info) == 0 || !info.dli_fbase) return nullptr;
  return static_cast<HINSTANCE>(info.dli_fbase);
}

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
  Key name_key;
  Key type_key;
  if (!module || !ParseKey(name, name_key) || !ParseKey(type, type_key)) return nullptr;
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  const auto it = registry.modules.find(module);
  if (it == registry.modules.end()) return nullptr;
  for (const auto& record : it->second) {
    const ResourceEntry& entry = record->entry;
    if (Matches(type_key, entry.type_id, entry.type_name) && Matches(name_key, entry.id, entry.name)) {
      return reinterpret_cast<HRSRC>(record.get());
    }
  }
  return nullptr;
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
  const ResourceRecord* record = Checked(module, resource);
  return record ? reinterpret_cast<HGLOBAL>(const_cast<ResourceRecord*>(record)) : nullptr;
}

// The memory handle carries no module, so a record of any registered module is accepted. An empty
// resource may give null here as well.
const void* LockResource(HGLOBAL loaded) {
  const ResourceRecord* record = Checked(nullptr, loaded);
  return record ? record->entry.data : nullptr;
}

DWORD SizeofResource(HMODULE module, HRSRC resource) {
  const ResourceRecord* record = Checked(module, resource);
  return record ? record->entry.size : 0;
}

BOOL FreeResource(HGLOBAL /*loaded*/) { return FALSE; }

}  // namespace platform
