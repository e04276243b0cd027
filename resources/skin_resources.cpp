#include "resources/skin_resources.h"

#include "SkinResourceTable.h"

namespace trivo {

void RegisterSkinResources(kvwin::HINSTANCE module) {
  const kvwin::ResourceTable& table = SkinResourceTable();
  kvwin::RegisterModuleResources(module, table.entries, table.count);
}

void UnregisterSkinResources(kvwin::HINSTANCE module) { kvwin::UnregisterModuleResources(module); }

}  // namespace trivo
