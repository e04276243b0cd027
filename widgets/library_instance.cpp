#include "widgets/library_instance.h"

#include "resources/library_module.h"

namespace trivo {

// The load address of the library's image, stored at load, is what the
// layer's module handles are.
platform::HINSTANCE LibraryInstance() {
  return static_cast<platform::HINSTANCE>(const_cast<void*>(LibraryModuleHandle()));
}

}  // namespace trivo
