#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/core/ClassBuilder.h"
#include "platform/render/WorldBounds.h"

namespace vg {

void SkinnedMeshRenderer::Reflect(ClassBuilder<SkinnedMeshRenderer>& c) {
  c.Inherit<Renderer>();
  c.Field("sharedMesh", &SkinnedMeshRenderer::m_mesh);
  c.Field("updateWhenOffscreen", &SkinnedMeshRenderer::m_updateWhenOffscreen);
}

Bounds SkinnedMeshRenderer::bounds() const {
  return m_mesh ? WorldBounds(transform(), m_mesh->bounds()) : Renderer::bounds();
}

}  // namespace vg
