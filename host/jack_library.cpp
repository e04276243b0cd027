/*
 * Loads the JACK client library at run time and fills one table of function pointers, which every
 * caller of LoadJackLibrary shares.
 */
#include "host/jack_library.h"

#include <dlfcn.h>

#include <mutex>

namespace trivo {
namespace {

constexpr const char* kJackLibrary = "libjack.so.0";

// The library's functions, or the reason they are not there.
struct Loaded {
  JackLibrary functions;
  std::string failure;
};

Loaded Load() {
  Loaded loaded;
  // The handle is not closed, since the pointers in the table are valid only while the library
  // stays loaded.
  void* handle = dlopen(kJackLibrary, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    loaded.failure = std::string("live: JACK is not installed (") + dlerror() + ")";
    return loaded;
  }
// For client_open this looks up "jack_client_open"; only the first missing name is kept as the
// failure.
#define TRIVO_JACK_RESOLVE(name)                                                                  \
  loaded.functions.name = reinterpret_cast<decltype(&::jack_##name)>(dlsym(handle, "jack_" #name)); \
  if (loaded.functions.name == nullptr && loaded.failure.empty()) {                               \
    loaded.failure = std::string("live: ") + kJackLibrary + " has no jack_" #name;               \
  }
  TRIVO_JACK_FUNCTIONS(TRIVO_JACK_RESOLVE)
#undef TRIVO_JACK_RESOLVE
  return loaded;
}

}  // namespace

const JackLibrary* LoadJackLibrary(std::string* error) {
  // Load runs once, so a failure is kept too and later calls report it without trying again.
  static const Loaded loaded = Load();
  if (!loaded.failure.empty()) {
    *error = loaded.failure;
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace trivo
