#include "platform/core/Resources.h"

#include <string>

#include "platform/core/AssetTable.h"
#include "platform/core/Object.h"

namespace vg {

Ref<Object> Resources::Load(std::string_view path) {
  std::string error;
  return AssetTable::Find(path, error);
}

void Resources::UnloadUnusedAssets() { AssetTable::UnloadUnused(); }

}  // namespace vg
