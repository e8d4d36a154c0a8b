#include "platform/render/SpriteRenderer.h"

#include "platform/core/ClassBuilder.h"

namespace vg {

void SpriteRenderer::Reflect(ClassBuilder<SpriteRenderer>& c) {
  c.Inherit<Renderer>();
  c.Field("color", &SpriteRenderer::m_color);
  c.Field("flipX", &SpriteRenderer::m_flipX);
  c.Field("flipY", &SpriteRenderer::m_flipY);
}

}  // namespace vg
