#include "resources/library_module.h"

namespace trivo {
namespace {
ModuleHandle g_moduleHandle = nullptr;  // written once, before any instance exists
}  // namespace

ModuleHandle LibraryModuleHandle() { return g_moduleHandle; }

void SetLibraryModuleHandle(ModuleHandle handle) { g_moduleHandle = handle; }

}  // namespace trivo
