#include "widgets/library_instance.h"

#include "shell/module_handle.h"

namespace trivo {

// The shell keeps the load address of the library's image, which is what the
// layer's module handles are.
kvwin::HINSTANCE LibraryInstance() {
  return static_cast<kvwin::HINSTANCE>(const_cast<void*>(LibraryModuleHandle()));
}

}  // namespace trivo
