#include "platform/render/Mesh.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"

namespace vg {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  m_vertices = std::move(vertices);
  RecalculateBounds();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  if (triangles.size() % 3 != 0) {
    Debug::LogError(fmt::format("Mesh '{}': the triangle list needs a multiple of 3 indices, got {}", name(),
                                triangles.size()),
                    this);
    return;
  }
  for (int index : triangles) {
    if (index < 0 || index >= vertexCount()) {
      Debug::LogError(fmt::format("Mesh '{}': triangle index {} is outside the {} vertices", name(), index,
                                  vertexCount()),
                      this);
      return;
    }
  }
  m_triangles = std::move(triangles);
}

void Mesh::RecalculateBounds() {
  if (m_vertices.empty()) {
    m_bounds = Bounds();
    return;
  }
  Bounds bounds(m_vertices.front(), Vector3::zero());
  for (const Vector3& v : m_vertices) bounds.Encapsulate(v);
  m_bounds = bounds;
}

void Mesh::Clear() {
  m_vertices.clear();
  m_triangles.clear();
  m_bounds = Bounds();
}

Object* Mesh::CloneAsset() const {
  auto* copy = new Mesh();
  copy->m_vertices = m_vertices;
  copy->m_triangles = m_triangles;
  copy->m_bounds = m_bounds;
  return copy;
}

}  // namespace vg
