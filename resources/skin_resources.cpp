/*
 * Hands the skin table's entries and count to the platform under a module handle; withdrawal needs
 * only that same handle.
 */
#include "resources/skin_resources.h"

#include "SkinResourceTable.h"

namespace trivo {

void RegisterSkinResources(platform::HINSTANCE module) {
  const platform::ResourceTable& table = SkinResourceTable();
  platform::RegisterModuleResources(module, table.entries, table.count);
}

void UnregisterSkinResources(platform::HINSTANCE module) { platform::UnregisterModuleResources(module); }

}  // namespace trivo
