#pragma once

#include "platform/core/Object.h"

namespace vg {

// What a tilemap cell holds: a tile asset. Game tile kinds derive from it.
class TileBase : public Object {
 public:
  TileBase() = default;

 protected:
  Object* CloneAsset() const override { return new TileBase(); }
};

}  // namespace vg
