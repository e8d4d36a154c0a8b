#pragma once

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

namespace vg {

// Collides with the triangles of a mesh (their front faces for rays), or with their convex hull.
// A mesh changed after it was assigned is picked up when it is assigned again.
class MeshCollider : public Collider {
 public:
  static void Reflect(ClassBuilder<MeshCollider>& c);

  Ref<Mesh> sharedMesh() const { return m_mesh; }
  void SetSharedMesh(const Ref<Mesh>& mesh);
  bool convex() const { return m_convex; }
  void SetConvex(bool convex);

 protected:
  bool MakeShape(ColliderShape& shape) const override;

 private:
  Ref<Mesh> m_mesh;
  bool m_convex = false;
};

}  // namespace vg
