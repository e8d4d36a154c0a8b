#pragma once

#include <string_view>

#include "platform/core/Ref.h"

namespace vg {

class Object;

// The asset table seen from game code.
class Resources {
 public:
  // The asset at the path (see AssetTable), or a null Ref when there is none or it fails to load.
  static Ref<Object> Load(std::string_view path);
  // The same, and a null Ref when the asset is not a T.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return Load(path).template As<T>();
  }
  // Frees the table's assets that are known to be unused (see AssetTable::UnloadUnused).
  static void UnloadUnusedAssets();
};

}  // namespace vg
