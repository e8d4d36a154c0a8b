#pragma once

#include "platform/core/Object.h"

namespace vg {

class AssetKinds;

// An image asset; headless it has only its size.
class Texture2D final : public Object {
 public:
  Texture2D(int width = 0, int height = 0) : m_width(width), m_height(height) {}
  int width() const { return m_width; }
  int height() const { return m_height; }

 protected:
  Object* CloneAsset() const override { return new Texture2D(m_width, m_height); }

 private:
  int m_width = 0;
  int m_height = 0;
};

}  // namespace vg
