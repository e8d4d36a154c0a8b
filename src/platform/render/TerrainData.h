#pragma once

#include <span>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Vector3.h"
#include "platform/render/TerrainLayers.h"

namespace vg {

class AssetKinds;

// A terrain's height field: a square grid of heightmapResolution samples per side spread over size.x by
// size.z, each a height in [0, 1] of size.y. Sample (x, z) lies at (x / (res - 1) * size.x, ...,
// z / (res - 1) * size.z) from the terrain's corner.
//
// Also the surface layers (alphamaps: per texel one weight per splat prototype) and the detail layers
// (per texel one density per detail prototype). Block reads and writes are checked: a block outside the
// map, or data of the wrong length, writes nothing, warns and returns false (reads: an empty list).
class TerrainData : public Object {
 public:
  TerrainData();

  int heightmapResolution() const { return m_resolution; }
  int heightmapWidth() const { return m_resolution; }
  int heightmapHeight() const { return m_resolution; }
  // Clamped to [2, 4097]; the heights go back to 0.
  void SetHeightmapResolution(int resolution);
  const Vector3& size() const { return m_size; }
  void SetSize(const Vector3& size) { m_size = size; }

  // Normalised height of a sample; 0 outside the grid.
  float GetHeight01(int x, int z) const;
  // Height in world units (times size.y).
  float GetHeight(int x, int z) const { return GetHeight01(x, z) * m_size.y; }
  // Bilinear height in world units at normalised coordinates (clamped to [0, 1]) over the terrain.
  float GetInterpolatedHeight(float u, float v) const;
  // Clamped to [0, 1]; ignored outside the grid.
  void SetHeight01(int x, int z, float height);
  // Row by row (z major), resolution * resolution values; a list of another length is refused.
  const std::vector<float>& heights() const { return m_heights; }
  bool SetHeights(const std::vector<float>& heights);

  // --- alphamaps ---
  int alphamapResolution() const { return m_alphamapResolution; }
  int alphamapWidth() const { return m_alphamapResolution; }
  int alphamapHeight() const { return m_alphamapResolution; }
  // Clamped to [16, 2048]; the maps go back to the first layer at full weight.
  void SetAlphamapResolution(int resolution);
  int alphamapLayers() const { return static_cast<int>(m_splats.size()); }
  const std::vector<SplatPrototype>& splatPrototypes() const { return m_splats; }
  void SetSplatPrototypes(std::vector<SplatPrototype> prototypes);
  // Weights of the block as [y][x][layer]: height * width * layers values.
  std::vector<float> GetAlphamaps(int x, int y, int width, int height) const;
  bool SetAlphamaps(int x, int y, int width, int height, std::span<const float> weights);

  // --- detail layers ---
  int detailWidth() const { return m_detailResolution; }
  int detailHeight() const { return m_detailResolution; }
  int detailResolutionPerPatch() const { return m_detailPerPatch; }
  // Resolution clamped to [0, 4048], per patch to [8, 128]; the densities go back to 0.
  void SetDetailResolution(int resolution, int resolutionPerPatch);
  int detailPrototypeCount() const { return static_cast<int>(m_details.size()); }
  const std::vector<DetailPrototype>& detailPrototypes() const { return m_details; }
  void SetDetailPrototypes(std::vector<DetailPrototype> prototypes);
  // One texel's density; 0 outside the map or the layers.
  int GetDetailDensity(int x, int y, int layer) const;
  // Densities of the block as [y][x]: height * width values.
  std::vector<int> GetDetailLayer(int x, int y, int width, int height, int layer) const;
  // Densities are clamped to [0, 255].
  bool SetDetailLayer(int x, int y, int layer, int width, int height, std::span<const int> densities);

 protected:
  Object* CloneAsset() const override;

 private:
  bool CheckBlock(const char* operation, int x, int y, int width, int height, int resolution) const;
  void ResetAlphamaps();
  void ResetDetails();

  int m_resolution = 33;
  Vector3 m_size{1000.0f, 600.0f, 1000.0f};
  std::vector<float> m_heights;
  int m_alphamapResolution = 512;
  std::vector<SplatPrototype> m_splats;
  std::vector<float> m_alphamaps;  // [y][x][layer]
  int m_detailResolution = 1024;
  int m_detailPerPatch = 16;
  std::vector<DetailPrototype> m_details;
  std::vector<std::vector<int>> m_detailLayers;  // per layer, [y][x]
};

// The asset table's "TerrainData" entries: {"size": [x, y, z], "heightmapResolution", "heights": [...],
// "alphamapResolution", "detailResolution", "detailResolutionPerPatch"}; every key optional.
void RegisterTerrainDataAssetKind(AssetKinds& kinds);

}  // namespace vg
