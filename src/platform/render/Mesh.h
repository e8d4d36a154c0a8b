#pragma once

#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Object.h"
#include "platform/core/Vector3.h"

namespace vg {

// Geometry as vertices and index triples. The rendering side adds its own data later; collision needs
// only these.
class Mesh : public Object {
 public:
  Mesh() = default;

  const std::vector<Vector3>& vertices() const { return m_vertices; }
  void SetVertices(std::vector<Vector3> vertices);
  // Three indices per triangle, front faces wound clockwise as seen from the front.
  const std::vector<int>& triangles() const { return m_triangles; }
  // Refused (with an error) when the count is not a multiple of 3 or an index is out of range.
  void SetTriangles(std::vector<int> triangles);
  const Bounds& bounds() const { return m_bounds; }
  void RecalculateBounds();
  void Clear();

  int vertexCount() const { return static_cast<int>(m_vertices.size()); }

 protected:
  Object* CloneAsset() const override;

 private:
  std::vector<Vector3> m_vertices;
  std::vector<int> m_triangles;
  Bounds m_bounds;
};

}  // namespace vg
