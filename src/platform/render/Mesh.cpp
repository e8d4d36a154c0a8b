#include "platform/render/Mesh.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Debug.h"

namespace vg {

void Mesh::SetVertices(const std::vector<Vector3>& vertices) {
  const int largest = m_triangles.empty() ? -1 : *std::max_element(m_triangles.begin(), m_triangles.end());
  if (largest >= static_cast<int>(vertices.size())) {
    Debug::LogWarning(fmt::format("Mesh '{}': {} vertices are too few for the triangles, which use index {}; "
                                  "vertices unchanged",
                                  name(), vertices.size(), largest),
                      this);
    return;
  }
  m_vertices.assign(vertices.begin(), vertices.end());
  RecalculateBounds();
}

template <class T>
bool Mesh::AcceptChannel(const std::vector<T>& channel, const char* what) const {
  if (channel.empty() || channel.size() == m_vertices.size()) return true;
  Debug::LogWarning(fmt::format("Mesh '{}': {} {} given for {} vertices; unchanged", name(), channel.size(),
                                what, m_vertices.size()),
                    this);
  return false;
}

void Mesh::SetUV(const std::vector<Vector2>& uv) {
  if (AcceptChannel(uv, "uv")) m_uv.assign(uv.begin(), uv.end());
}
void Mesh::SetColors(const std::vector<Color>& colors) {
  if (AcceptChannel(colors, "colours")) m_colors.assign(colors.begin(), colors.end());
}
void Mesh::SetNormals(const std::vector<Vector3>& normals) {
  if (AcceptChannel(normals, "normals")) m_normals.assign(normals.begin(), normals.end());
}

void Mesh::RecalculateNormals() {
  m_normals.assign(m_vertices.size(), Vector3::zero());
  for (std::size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
    const auto a = static_cast<std::size_t>(m_triangles[i]);
    const auto b = static_cast<std::size_t>(m_triangles[i + 1]);
    const auto c = static_cast<std::size_t>(m_triangles[i + 2]);
    const Vector3 n = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
    m_normals[a] += n;
    m_normals[b] += n;
    m_normals[c] += n;
  }
  for (Vector3& n : m_normals) n = n.normalized();
}

bool Mesh::SubMeshExists(int submesh) const {
  if (submesh >= 0 && submesh < subMeshCount()) return true;
  Debug::LogWarning(
      fmt::format("Mesh '{}': submesh {} does not exist (the mesh has {})", name(), submesh, subMeshCount()),
      this);
  return false;
}

bool Mesh::ValidIndices(const std::vector<int>& triangles) {
  if (triangles.size() % 3 != 0) {
    Debug::LogError(fmt::format("Mesh '{}': the triangle list needs a multiple of 3 indices, got {}", name(),
                                triangles.size()),
                    this);
    return false;
  }
  for (int index : triangles) {
    if (index < 0 || index >= vertexCount()) {
      Debug::LogError(fmt::format("Mesh '{}': triangle index {} is outside the {} vertices", name(), index,
                                  vertexCount()),
                      this);
      return false;
    }
  }
  return true;
}

void Mesh::SetTriangles(const std::vector<int>& triangles) {
  if (!ValidIndices(triangles)) return;
  m_triangles.assign(triangles.begin(), triangles.end());
  m_subMeshes.assign(1, SubMesh{0, m_triangles.size()});
}

void Mesh::SetTriangles(const std::vector<int>& triangles, int submesh) {
  if (!SubMeshExists(submesh)) return;
  if (!ValidIndices(triangles)) return;
  SubMesh& target = m_subMeshes[static_cast<std::size_t>(submesh)];
  const auto first = m_triangles.begin() + static_cast<std::ptrdiff_t>(target.start);
  m_triangles.erase(first, first + static_cast<std::ptrdiff_t>(target.count));
  m_triangles.insert(m_triangles.begin() + static_cast<std::ptrdiff_t>(target.start), triangles.begin(),
                     triangles.end());
  const std::ptrdiff_t change =
      static_cast<std::ptrdiff_t>(triangles.size()) - static_cast<std::ptrdiff_t>(target.count);
  target.count = triangles.size();
  for (std::size_t i = static_cast<std::size_t>(submesh) + 1; i < m_subMeshes.size(); ++i) {
    m_subMeshes[i].start =
        static_cast<std::size_t>(static_cast<std::ptrdiff_t>(m_subMeshes[i].start) + change);
  }
}

std::vector<int> Mesh::GetTriangles(int submesh) const {
  if (!SubMeshExists(submesh)) return {};
  const SubMesh& s = m_subMeshes[static_cast<std::size_t>(submesh)];
  const auto first = m_triangles.begin() + static_cast<std::ptrdiff_t>(s.start);
  return {first, first + static_cast<std::ptrdiff_t>(s.count)};
}

void Mesh::SetSubMeshCount(int count) {
  if (count < 1) {
    Debug::LogWarning(fmt::format("Mesh '{}': submesh count {} refused", name(), count), this);
    return;
  }
  const auto n = static_cast<std::size_t>(count);
  if (n < m_subMeshes.size()) {
    m_triangles.resize(m_subMeshes[n].start);
    m_subMeshes.resize(n);
  } else {
    m_subMeshes.resize(n, SubMesh{m_triangles.size(), 0});
  }
}

int Mesh::GetIndexCount(int submesh) const {
  if (!SubMeshExists(submesh)) return 0;
  return static_cast<int>(m_subMeshes[static_cast<std::size_t>(submesh)].count);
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

void Mesh::Clear(bool keepVertexLayout) {
  (void)keepVertexLayout;
  m_vertices.clear();
  m_uv.clear();
  m_colors.clear();
  m_normals.clear();
  m_triangles.clear();
  m_subMeshes.assign(1, SubMesh{});
  m_bounds = Bounds();
}

Object* Mesh::CloneAsset() const {
  auto* copy = new Mesh();
  copy->m_vertices = m_vertices;
  copy->m_uv = m_uv;
  copy->m_colors = m_colors;
  copy->m_normals = m_normals;
  copy->m_triangles = m_triangles;
  copy->m_subMeshes = m_subMeshes;
  copy->m_bounds = m_bounds;
  copy->m_readable = m_readable;
  return copy;
}

}  // namespace vg
