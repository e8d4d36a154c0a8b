#pragma once

#include "platform/render/Texture.h"

namespace vg {

class AssetKinds;

// An image asset; headless it has only its size.
class Texture2D final : public Texture {
 public:
  Texture2D(int width = 0, int height = 0) : Texture(width, height) {}

 protected:
  Object* CloneAsset() const override { return new Texture2D(width(), height()); }
};

}  // namespace vg
