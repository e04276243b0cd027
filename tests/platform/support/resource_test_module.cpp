#include "support/resource_test_module.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace trivo::resource_test {

TestModule::TestModule() {
  library_ = dlopen(KVWIN_TEST_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  EXPECT_NE(library_, nullptr) << dlerror();
  if (!library_) return;
  using HandleFunction = kvwin::HINSTANCE (*)();
  auto function = reinterpret_cast<HandleFunction>(dlsym(library_, "TestModuleHandle"));
  EXPECT_NE(function, nullptr);
  if (function) handle_ = function();
}

TestModule::~TestModule() { Unload(); }

void TestModule::Unload() {
  if (library_) dlclose(library_);
  library_ = nullptr;
}

const kvwin::BYTE* ResourceBytes(kvwin::HINSTANCE module, kvwin::LPCSTR name, kvwin::LPCSTR type,
                                 kvwin::DWORD& size) {
  size = 0;
  kvwin::HRSRC resource = kvwin::FindResourceA(module, name, type);
  if (!resource) return nullptr;
  size = kvwin::SizeofResource(module, resource);
  return static_cast<const kvwin::BYTE*>(kvwin::LockResource(kvwin::LoadResource(module, resource)));
}

}  // namespace trivo::resource_test
