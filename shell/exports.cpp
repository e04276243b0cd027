// The library's three exports and its load-time entry point.
#include <dlfcn.h>

#include <new>

#include "resources/skin_resources.h"
#include "shell/effect_name.h"
#include "resources/library_module.h"
#include "shell/plug_in.h"

namespace {

constexpr std::int32_t kDefPropsValue = 75;

platform::HINSTANCE ResourceModule() {
  return static_cast<platform::HINSTANCE>(const_cast<void*>(trivo::LibraryModuleHandle()));
}

// Runs when the library is loaded: remembers where its image lies, the
// handle by which its resources are found, and registers the skin there.
__attribute__((constructor)) void StoreModuleHandle() {
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(&StoreModuleHandle), &info) != 0) {
    trivo::SetLibraryModuleHandle(info.dli_fbase);
    trivo::RegisterSkinResources(ResourceModule());
  }
}

// Runs when the library is unloaded: the skin's bytes go away with it.
__attribute__((destructor)) void WithdrawSkin() {
  if (trivo::LibraryModuleHandle() != nullptr) trivo::UnregisterSkinResources(ResourceModule());
}

}  // namespace

extern "C" {

KV_EFFECT_EXPORT kv::KVEffect* LoadEffect(kv::HostCallback callback, std::int32_t hostValue,
                                          kv::WindowHandle parentWindow) {
  try {
    return new (std::nothrow) trivo::PlugIn(callback, hostValue, parentWindow);
  } catch (...) {
    // Nothing may escape into the host; the memory is already given back.
    return nullptr;
  }
}

KV_EFFECT_EXPORT std::int32_t UnLoadEffect(kv::KVEffect* effect) {
  if (effect != nullptr) effect->Destroy(1);
  return 1;
}

KV_EFFECT_EXPORT void KVZOLTDefProps(char* name, std::int32_t* value, std::int32_t* record) {
  trivo::CopyEffectName(name);
  if (value != nullptr) *value = kDefPropsValue;
  if (record != nullptr) {
    record[kv::kDefPropsInputPins] = trivo::kInputPinCount;
    record[kv::kDefPropsOutputPins] = trivo::kOutputPinCount;
    record[kv::kDefPropsWord3] = 7;
    record[kv::kDefPropsWord4] = 1;
  }
}

}  // extern "C"
