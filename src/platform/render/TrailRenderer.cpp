#include "platform/render/TrailRenderer.h"

#include "platform/core/ClassBuilder.h"

namespace vg {

void TrailRenderer::Reflect(ClassBuilder<TrailRenderer>& c) {
  c.Inherit<RibbonRenderer>();
  c.Field("time", &TrailRenderer::m_time);
  c.Field("minVertexDistance", &TrailRenderer::m_minVertexDistance);
  c.Field("emitting", &TrailRenderer::m_emitting);
  c.Field("autodestruct", &TrailRenderer::m_autodestruct);
}

}  // namespace vg
