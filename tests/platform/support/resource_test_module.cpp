/*
 * Loads the test library with dlopen and asks its exported function for the handle its resources
 * are registered under. ResourceBytes takes such a handle and goes from finding the resource to
 * its size and then its locked bytes.
 */
#include "support/resource_test_module.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace trivo::resource_test {

TestModule::TestModule() {
  library_ = dlopen(PLATFORM_TEST_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  // The test goes on after a failed load, so the early return below keeps dlsym from being given a
  // null library.
  EXPECT_NE(library_, nullptr) << dlerror();
  if (!library_) return;
  using HandleFunction = platform::HINSTANCE (*)();
  auto function = reinterpret_cast<HandleFunction>(dlsym(library_, "TestModuleHandle"));
  EXPECT_NE(function, nullptr);
  if (function) handle_ = function();
}

TestModule::~TestModule() { Unload(); }

void TestModule::Unload() {
  if (library_) dlclose(library_);
  // Clearing the pointer turns a second call, such as the destructor's after an explicit Unload,
  // into a no-op.
  library_ = nullptr;
}

const platform::BYTE* ResourceBytes(platform::HINSTANCE module, platform::LPCSTR name, platform::LPCSTR type,
                                 platform::DWORD& size) {
  size = 0;
  platform::HRSRC resource = platform::FindResourceA(module, name, type);
  if (!resource) return nullptr;
  size = platform::SizeofResource(module, resource);
  return static_cast<const platform::BYTE*>(platform::LockResource(platform::LoadResource(module, resource)));
}

}  // namespace trivo::resource_test
