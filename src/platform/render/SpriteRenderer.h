#pragma once

#include "platform/core/Color.h"
#include "platform/render/Renderer.h"

namespace vg {

// A flat image renderer: its tint and flips; the image is its material's main texture.
class SpriteRenderer final : public Renderer {
 public:
  static void Reflect(ClassBuilder<SpriteRenderer>& c);

  const Color& color() const { return m_color; }
  void SetColor(const Color& color) { m_color = color; }
  bool flipX() const { return m_flipX; }
  void SetFlipX(bool flip) { m_flipX = flip; }
  bool flipY() const { return m_flipY; }
  void SetFlipY(bool flip) { m_flipY = flip; }

 private:
  Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
  bool m_flipX = false;
  bool m_flipY = false;
};

}  // namespace vg
