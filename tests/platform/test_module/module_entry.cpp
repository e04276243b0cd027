// The test module: a shared library that, like the effect library, registers
// its embedded resources under its own module handle when it is loaded and
// withdraws them when it is unloaded.
#include "TestModuleResources.h"
#include "platform/resources/module_resources.h"

namespace {

platform::HINSTANCE OwnHandle() {
  static const int anchor = 0;
  return platform::ModuleOfAddress(&anchor);
}

__attribute__((constructor)) void RegisterAtLoad() {
  const platform::ResourceTable& table = trivo::TestModuleResources();
  platform::RegisterModuleResources(OwnHandle(), table.entries, table.count);
}

__attribute__((destructor)) void WithdrawAtUnload() { platform::UnregisterModuleResources(OwnHandle()); }

}  // namespace

// The module's handle, as the test program asks for it after loading.
extern "C" __attribute__((visibility("default"))) platform::HINSTANCE TestModuleHandle() {
  return OwnHandle();
}
