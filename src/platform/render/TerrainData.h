#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Vector3.h"

namespace vg {

// A terrain's height field: a square grid of heightmapResolution samples per side spread over size.x by
// size.z, each a height in [0, 1] of size.y. Sample (x, z) lies at (x / (res - 1) * size.x, ...,
// z / (res - 1) * size.z) from the terrain's corner.
class TerrainData : public Object {
 public:
  TerrainData();

  int heightmapResolution() const { return m_resolution; }
  // Clamped to [2, 4097]; the heights go back to 0.
  void SetHeightmapResolution(int resolution);
  const Vector3& size() const { return m_size; }
  void SetSize(const Vector3& size) { m_size = size; }

  // Normalised height of a sample; 0 outside the grid.
  float GetHeight01(int x, int z) const;
  // Height in world units (times size.y).
  float GetHeight(int x, int z) const { return GetHeight01(x, z) * m_size.y; }
  // Clamped to [0, 1]; ignored outside the grid.
  void SetHeight01(int x, int z, float height);
  // Row by row (z major), resolution * resolution values; a list of another length is refused.
  const std::vector<float>& heights() const { return m_heights; }
  bool SetHeights(const std::vector<float>& heights);

 protected:
  Object* CloneAsset() const override;

 private:
  int m_resolution = 33;
  Vector3 m_size{1000.0f, 600.0f, 1000.0f};
  std::vector<float> m_heights;
};

}  // namespace vg
