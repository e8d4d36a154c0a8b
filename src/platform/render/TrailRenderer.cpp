#include "platform/render/TrailRenderer.h"

#include "platform/core/ClassBuilder.h"

namespace vg {

void TrailRenderer::Reflect(ClassBuilder<TrailRenderer>& c) {
  c.Inherit<Renderer>();
  c.Field("time", &TrailRenderer::m_time);
  c.Field("startWidth", &TrailRenderer::m_startWidth);
  c.Field("endWidth", &TrailRenderer::m_endWidth);
  c.Field("startColor", &TrailRenderer::m_startColor);
  c.Field("endColor", &TrailRenderer::m_endColor);
  c.Field("minVertexDistance", &TrailRenderer::m_minVertexDistance);
  c.Field("emitting", &TrailRenderer::m_emitting);
  c.Field("autodestruct", &TrailRenderer::m_autodestruct);
}

}  // namespace vg
