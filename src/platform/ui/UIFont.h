#pragma once

#include "platform/core/Object.h"

namespace vg {
class AssetKinds;
}

namespace vg::ui {

// A bitmap font of the interface: a name and the size its glyphs were drawn at.
class UIFont final : public Object {
 public:
  explicit UIFont(int defaultSize = 32) : m_defaultSize(defaultSize) {}
  int defaultSize() const { return m_defaultSize; }

 protected:
  Object* CloneAsset() const override { return new UIFont(m_defaultSize); }

 private:
  int m_defaultSize;
};

// The asset table's "UIFont" entries: {"path", "kind": "UIFont", "name" (default: the path's last part),
// "size" (a whole number of pixels, 1 to 512)}.
void RegisterUIAssetKinds(AssetKinds& kinds);

}  // namespace vg::ui
