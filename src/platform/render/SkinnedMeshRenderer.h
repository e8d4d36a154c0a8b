#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace vg {

// A renderer of a deformed mesh; headless it keeps its mesh and settings, nothing is skinned.
class SkinnedMeshRenderer final : public Renderer {
 public:
  static void Reflect(ClassBuilder<SkinnedMeshRenderer>& c);

  Ref<Mesh> sharedMesh() const { return m_mesh; }
  void SetSharedMesh(const Ref<Mesh>& mesh) { m_mesh = mesh; }
  bool updateWhenOffscreen() const { return m_updateWhenOffscreen; }
  void SetUpdateWhenOffscreen(bool update) { m_updateWhenOffscreen = update; }
  Bounds bounds() const override;

 private:
  Ref<Mesh> m_mesh;
  bool m_updateWhenOffscreen = false;
};

}  // namespace vg
