#include "platform/render/MeshRenderer.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/WorldBounds.h"

namespace vg {

void MeshRenderer::Reflect(ClassBuilder<MeshRenderer>& c) { c.Inherit<Renderer>(); }

Bounds MeshRenderer::bounds() const {
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh()) return Renderer::bounds();
  return WorldBounds(transform(), filter->sharedMesh()->bounds());
}

}  // namespace vg
