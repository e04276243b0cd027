// The test module: a shared library that, like the effect library, registers
// its embedded resources under its own module handle when it is loaded and
// withdraws them when it is unloaded.
#include "TestModuleResources.h"
#include "platform/resources/module_resources.h"

namespace {

kvwin::HINSTANCE OwnHandle() {
  static const int anchor = 0;
  return kvwin::ModuleOfAddress(&anchor);
}

__attribute__((constructor)) void RegisterAtLoad() {
  const kvwin::ResourceTable& table = trivo::TestModuleResources();
  kvwin::RegisterModuleResources(OwnHandle(), table.entries, table.count);
}

__attribute__((destructor)) void WithdrawAtUnload() { kvwin::UnregisterModuleResources(OwnHandle()); }

}  // namespace

// The module's handle, as the test program asks for it after loading.
extern "C" __attribute__((visibility("default"))) kvwin::HINSTANCE TestModuleHandle() {
  return OwnHandle();
}
