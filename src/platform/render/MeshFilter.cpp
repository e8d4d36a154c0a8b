#include "platform/render/MeshFilter.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/GameObject.h"

namespace vg {

void MeshFilter::Reflect(ClassBuilder<MeshFilter>& c) { c.Field("sharedMesh", &MeshFilter::m_mesh); }

Ref<Mesh> MeshFilter::mesh() {
  if (!m_mesh || (m_copy && m_copy == m_mesh)) return m_mesh;
  m_copy = Object::Instantiate(m_mesh);
  m_copy->SetName(m_mesh->name() + " Instance");
  m_mesh = m_copy;
  return m_mesh;
}

}  // namespace vg
