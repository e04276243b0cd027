#include "platform/imports/system_library.h"

#include <dlfcn.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

[[noreturn]] void Fail() {
  std::fprintf(stderr, "libplatform: %s\n", dlerror());
  std::abort();
}

void* Open(const char* soname) {
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) Fail();
  return handle;
}

// The libraries in SystemLibrary's order.
constexpr const char* kSonames[] = {"libcairo.so.2", "libpangocairo-1.0.so.0", "libfontconfig.so.1",
                                    "libX11.so.6"};
constexpr std::size_t kLibraries = sizeof(kSonames) / sizeof(kSonames[0]);

// Loaded once each, on the first call that needs it; never unloaded.
void* Handle(SystemLibrary library) {
  static std::once_flag loaded[kLibraries];
  static void* handles[kLibraries] = {};
  const auto i = static_cast<std::size_t>(library);
  std::call_once(loaded[i], [i] { handles[i] = Open(kSonames[i]); });
  return handles[i];
}

}  // namespace

void* ImportedFunction(SystemLibrary library, const char* name) {
  // A handle's lookup covers the libraries it loaded too (pango's gobject).
  void* function = dlsym(Handle(library), name);
  if (function == nullptr) Fail();
  return function;
}

}  // namespace platform
