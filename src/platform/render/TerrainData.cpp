#include "platform/render/TerrainData.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Debug.h"

namespace vg {

TerrainData::TerrainData() { m_heights.assign(static_cast<std::size_t>(m_resolution * m_resolution), 0.0f); }

void TerrainData::SetHeightmapResolution(int resolution) {
  m_resolution = std::clamp(resolution, 2, 4097);
  m_heights.assign(static_cast<std::size_t>(m_resolution) * static_cast<std::size_t>(m_resolution), 0.0f);
}

float TerrainData::GetHeight01(int x, int z) const {
  if (x < 0 || z < 0 || x >= m_resolution || z >= m_resolution) return 0.0f;
  return m_heights[static_cast<std::size_t>(z) * static_cast<std::size_t>(m_resolution) +
                   static_cast<std::size_t>(x)];
}

void TerrainData::SetHeight01(int x, int z, float height) {
  if (x < 0 || z < 0 || x >= m_resolution || z >= m_resolution) return;
  if (!std::isfinite(height)) height = 0.0f;
  m_heights[static_cast<std::size_t>(z) * static_cast<std::size_t>(m_resolution) +
            static_cast<std::size_t>(x)] = std::clamp(height, 0.0f, 1.0f);
}

bool TerrainData::SetHeights(const std::vector<float>& heights) {
  if (heights.size() != m_heights.size()) {
    Debug::LogError(fmt::format("TerrainData '{}': {} heights given for a {}x{} grid", name(), heights.size(),
                                m_resolution, m_resolution),
                    this);
    return false;
  }
  for (std::size_t i = 0; i < heights.size(); ++i) {
    m_heights[i] = std::isfinite(heights[i]) ? std::clamp(heights[i], 0.0f, 1.0f) : 0.0f;
  }
  return true;
}

Object* TerrainData::CloneAsset() const {
  auto* copy = new TerrainData();
  copy->m_resolution = m_resolution;
  copy->m_size = m_size;
  copy->m_heights = m_heights;
  return copy;
}

}  // namespace vg
