#include "platform/render/RegisterRenderers.h"

#include "platform/core/ClassBuilder.h"
#include "platform/render/Font.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RibbonRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SimpleMeshCombine.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TrailRenderer.h"

namespace vg {

void RegisterRendererComponents(Registry& registry) {
  registry.Register<Renderer>("Renderer");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.Register<LineRenderer>("LineRenderer");
  registry.Register<RibbonRenderer>("RibbonRenderer");
  registry.Register<TrailRenderer>("TrailRenderer");
  registry.Register<MeshFilter>("MeshFilter");
  registry.Register<Projector>("Projector");
  registry.Register<SimpleMeshCombine>("SimpleMeshCombine");
  registry.Register<Shader>("Shader");
  registry.Register<Material>("Material");
  registry.Register<Texture>("Texture");
  registry.Register<Texture2D>("Texture2D");
  registry.Register<RenderTexture>("RenderTexture");
  registry.Register<Font>("Font");
}

}  // namespace vg
