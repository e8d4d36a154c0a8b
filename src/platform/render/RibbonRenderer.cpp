#include "platform/render/RibbonRenderer.h"

#include "platform/core/ClassBuilder.h"

namespace vg {

void RibbonRenderer::Reflect(ClassBuilder<RibbonRenderer>& c) {
  c.Inherit<Renderer>();
  c.Field("startWidth", &RibbonRenderer::m_startWidth);
  c.Field("endWidth", &RibbonRenderer::m_endWidth);
  c.Field("startColor", &RibbonRenderer::m_startColor);
  c.Field("endColor", &RibbonRenderer::m_endColor);
}

}  // namespace vg
