// A shared library that looks like an effect at first sight (it exports
// LoadEffect) but lacks the other two exports.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) void* LoadEffect(void*, std::int32_t, void*) {
  return nullptr;
}
