// Loads the test module (a shared library with embedded resources that
// registers them under its own handle at load) for the resource tests.
#pragma once

#include "platform/resources/module_resources.h"

namespace trivo::resource_test {

class TestModule {
 public:
  TestModule();
  ~TestModule();
  TestModule(const TestModule&) = delete;
  TestModule& operator=(const TestModule&) = delete;

  bool loaded() const { return library_ != nullptr; }
  platform::HINSTANCE handle() const { return handle_; }
  // Unloads the library now (the destructor does nothing afterwards).
  void Unload();

 private:
  void* library_ = nullptr;
  platform::HINSTANCE handle_ = nullptr;
};

// The bytes of a resource of the module, or null (size 0).
const platform::BYTE* ResourceBytes(platform::HINSTANCE module, platform::LPCSTR name, platform::LPCSTR type,
                                 platform::DWORD& size);

}  // namespace trivo::resource_test
