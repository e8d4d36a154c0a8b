#pragma once

#include "platform/render/Texture.h"

namespace vg {

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, RGHalf = 13, Default = 7 };

// A texture cameras and blits draw into.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default)
      : Texture(width, height), m_depth(depth), m_format(format) {}
  int depth() const { return m_depth; }
  RenderTextureFormat format() const { return m_format; }

 private:
  int m_depth = 0;
  RenderTextureFormat m_format = RenderTextureFormat::Default;
};

}  // namespace vg
