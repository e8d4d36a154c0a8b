#pragma once

#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace vg {

// Geometry: vertices with optional uv, colours and normals, and index triples in submeshes.
class Mesh : public Object {
 public:
  Mesh() = default;

  const std::vector<Vector3>& vertices() const { return m_vertices; }
  // Refused (with a warning) when a triangle refers past the new vertex count. The setters copy into the
  // mesh's own storage, so that a mesh rebuilt every frame from the caller's arrays allocates nothing
  // once its storage is large enough.
  void SetVertices(const std::vector<Vector3>& vertices);
  int vertexCount() const { return static_cast<int>(m_vertices.size()); }

  // Per-vertex channels: empty, or one entry per vertex (another length is refused with a warning). A
  // later SetVertices of another count leaves them as they are until they are set again.
  const std::vector<Vector2>& uv() const { return m_uv; }
  void SetUV(const std::vector<Vector2>& uv);
  const std::vector<Color>& colors() const { return m_colors; }
  void SetColors(const std::vector<Color>& colors);
  const std::vector<Vector3>& normals() const { return m_normals; }
  void SetNormals(const std::vector<Vector3>& normals);
  // Area-weighted face normals, averaged per vertex.
  void RecalculateNormals();

  // Every submesh's indices in order, three per triangle, front faces wound clockwise as seen from the
  // front.
  const std::vector<int>& triangles() const { return m_triangles; }
  // The mesh becomes one submesh. Refused (with an error) when the count is not a multiple of 3 or an
  // index is out of range.
  void SetTriangles(const std::vector<int>& triangles);
  // Replaces one submesh's indices; a submesh index outside [0, subMeshCount) is refused.
  void SetTriangles(const std::vector<int>& triangles, int submesh);
  std::vector<int> GetTriangles(int submesh) const;
  int subMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
  // New submeshes are empty; dropped ones lose their indices. Counts below 1 are refused.
  void SetSubMeshCount(int count);
  // 0 (with a warning) for a submesh that does not exist.
  int GetIndexCount(int submesh) const;
  int indexCount() const { return static_cast<int>(m_triangles.size()); }

  const Bounds& bounds() const { return m_bounds; }
  void SetBounds(const Bounds& bounds) { m_bounds = bounds; }
  void RecalculateBounds();
  // Everything goes; the mesh is one empty submesh again. The layout flag is kept for callers' sake:
  // there is no vertex layout here.
  void Clear(bool keepVertexLayout = true);

  // A mesh whose data was released to the GPU side is no longer readable; headless it keeps the data.
  bool isReadable() const { return m_readable; }
  void SetIsReadable(bool readable) { m_readable = readable; }
  void UploadMeshData(bool markNoLongerReadable) {
    if (markNoLongerReadable) m_readable = false;
  }

 protected:
  Object* CloneAsset() const override;

 private:
  struct SubMesh {
    std::size_t start = 0;
    std::size_t count = 0;
  };
  bool ValidIndices(const std::vector<int>& triangles);
  bool SubMeshExists(int submesh) const;
  template <class T>
  bool AcceptChannel(const std::vector<T>& channel, const char* what) const;

  std::vector<Vector3> m_vertices;
  std::vector<Vector2> m_uv;
  std::vector<Color> m_colors;
  std::vector<Vector3> m_normals;
  std::vector<int> m_triangles;
  std::vector<SubMesh> m_subMeshes{SubMesh{}};
  Bounds m_bounds;
  bool m_readable = true;
};

}  // namespace vg
