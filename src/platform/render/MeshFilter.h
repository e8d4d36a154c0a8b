#pragma once

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace vg {

template <class T>
class ClassBuilder;

// The mesh a MeshRenderer draws. Like a renderer's material, reading mesh() replaces the shared mesh by
// this filter's own copy, once; setting either stores the mesh as it is.
class MeshFilter final : public Component {
 public:
  static void Reflect(ClassBuilder<MeshFilter>& c);

  Ref<Mesh> sharedMesh() const { return m_mesh; }
  void SetSharedMesh(const Ref<Mesh>& mesh) { m_mesh = mesh; }
  Ref<Mesh> mesh();
  void SetMesh(const Ref<Mesh>& mesh) { m_mesh = mesh; }

 private:
  Ref<Mesh> m_mesh;
  Ref<Mesh> m_copy;
};

}  // namespace vg
