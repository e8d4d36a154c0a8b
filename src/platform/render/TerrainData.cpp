#include "platform/render/TerrainData.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/AssetKinds.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace vg {
namespace {

std::size_t Cell(int x, int y, int resolution) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(resolution) + static_cast<std::size_t>(x);
}

}  // namespace

TerrainData::TerrainData() { m_heights.assign(static_cast<std::size_t>(m_resolution * m_resolution), 0.0f); }

void TerrainData::SetHeightmapResolution(int resolution) {
  m_resolution = std::clamp(resolution, 2, 4097);
  m_heights.assign(static_cast<std::size_t>(m_resolution) * static_cast<std::size_t>(m_resolution), 0.0f);
}

float TerrainData::GetHeight01(int x, int z) const {
  if (x < 0 || z < 0 || x >= m_resolution || z >= m_resolution) return 0.0f;
  return m_heights[Cell(x, z, m_resolution)];
}

float TerrainData::GetInterpolatedHeight(float u, float v) const {
  if (!std::isfinite(u) || !std::isfinite(v)) return 0.0f;
  const float last = static_cast<float>(m_resolution - 1);
  const float fx = std::clamp(u, 0.0f, 1.0f) * last, fz = std::clamp(v, 0.0f, 1.0f) * last;
  const int x0 = std::min(static_cast<int>(fx), m_resolution - 2),
            z0 = std::min(static_cast<int>(fz), m_resolution - 2);
  const float tx = fx - static_cast<float>(x0), tz = fz - static_cast<float>(z0);
  const float front = GetHeight01(x0, z0) + (GetHeight01(x0 + 1, z0) - GetHeight01(x0, z0)) * tx;
  const float back = GetHeight01(x0, z0 + 1) + (GetHeight01(x0 + 1, z0 + 1) - GetHeight01(x0, z0 + 1)) * tx;
  return (front + (back - front) * tz) * m_size.y;
}

void TerrainData::SetHeight01(int x, int z, float height) {
  if (x < 0 || z < 0 || x >= m_resolution || z >= m_resolution) return;
  if (!std::isfinite(height)) height = 0.0f;
  m_heights[Cell(x, z, m_resolution)] = std::clamp(height, 0.0f, 1.0f);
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

bool TerrainData::CheckBlock(const char* operation, int x, int y, int width, int height,
                             int resolution) const {
  const bool inside =
      x >= 0 && y >= 0 && width >= 0 && height >= 0 && x <= resolution - width && y <= resolution - height;
  if (inside) return true;
  Debug::LogWarning(fmt::format("TerrainData '{}'.{}: block ({}, {}) size {} x {} is outside the {}x{} map",
                                name(), operation, x, y, width, height, resolution, resolution),
                    this);
  return false;
}

void TerrainData::ResetAlphamaps() {
  const std::size_t layers = m_splats.size();
  const std::size_t texels = Cell(0, m_alphamapResolution, m_alphamapResolution);
  m_alphamaps.assign(texels * layers, 0.0f);
  for (std::size_t t = 0; layers > 0 && t < texels; ++t) m_alphamaps[t * layers] = 1.0f;
}

void TerrainData::SetAlphamapResolution(int resolution) {
  m_alphamapResolution = std::clamp(resolution, 16, 2048);
  ResetAlphamaps();
}

void TerrainData::SetSplatPrototypes(std::vector<SplatPrototype> prototypes) {
  m_splats = std::move(prototypes);
  ResetAlphamaps();
}

std::vector<float> TerrainData::GetAlphamaps(int x, int y, int width, int height) const {
  if (!CheckBlock("GetAlphamaps", x, y, width, height, m_alphamapResolution)) return {};
  const std::size_t layers = m_splats.size();
  std::vector<float> weights;
  weights.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * layers);
  for (int row = y; row < y + height; ++row) {
    const auto begin =
        m_alphamaps.begin() + static_cast<std::ptrdiff_t>(Cell(x, row, m_alphamapResolution) * layers);
    weights.insert(weights.end(), begin,
                   begin + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(width) * layers));
  }
  return weights;
}

bool TerrainData::SetAlphamaps(int x, int y, int width, int height, std::span<const float> weights) {
  if (!CheckBlock("SetAlphamaps", x, y, width, height, m_alphamapResolution)) return false;
  const std::size_t layers = m_splats.size();
  const std::size_t rowValues = static_cast<std::size_t>(width) * layers;
  if (weights.size() != rowValues * static_cast<std::size_t>(height)) {
    Debug::LogWarning(
        fmt::format("TerrainData '{}'.SetAlphamaps: {} weights for a {} x {} block of {} layers", name(),
                    weights.size(), width, height, layers),
        this);
    return false;
  }
  for (int row = 0; row < height; ++row) {
    std::copy_n(
        weights.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * rowValues), rowValues,
        m_alphamaps.begin() + static_cast<std::ptrdiff_t>(Cell(x, y + row, m_alphamapResolution) * layers));
  }
  return true;
}

void TerrainData::ResetDetails() {
  const std::size_t texels = Cell(0, m_detailResolution, m_detailResolution);
  m_detailLayers.assign(m_details.size(), std::vector<int>(texels, 0));
}

void TerrainData::SetDetailResolution(int resolution, int resolutionPerPatch) {
  m_detailResolution = std::clamp(resolution, 0, 4048);
  m_detailPerPatch = std::clamp(resolutionPerPatch, 8, 128);
  ResetDetails();
}

void TerrainData::SetDetailPrototypes(std::vector<DetailPrototype> prototypes) {
  m_details = std::move(prototypes);
  ResetDetails();
}

int TerrainData::GetDetailDensity(int x, int y, int layer) const {
  if (layer < 0 || layer >= detailPrototypeCount() || x < 0 || y < 0 || x >= m_detailResolution ||
      y >= m_detailResolution) {
    return 0;
  }
  return m_detailLayers[static_cast<std::size_t>(layer)][Cell(x, y, m_detailResolution)];
}

std::vector<int> TerrainData::GetDetailLayer(int x, int y, int width, int height, int layer) const {
  if (layer < 0 || layer >= detailPrototypeCount()) {
    Debug::LogWarning(fmt::format("TerrainData '{}'.GetDetailLayer: no detail layer {}", name(), layer),
                      this);
    return {};
  }
  if (!CheckBlock("GetDetailLayer", x, y, width, height, m_detailResolution)) return {};
  const std::vector<int>& map = m_detailLayers[static_cast<std::size_t>(layer)];
  std::vector<int> densities;
  densities.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int row = y; row < y + height; ++row) {
    const auto begin = map.begin() + static_cast<std::ptrdiff_t>(Cell(x, row, m_detailResolution));
    densities.insert(densities.end(), begin, begin + width);
  }
  return densities;
}

bool TerrainData::SetDetailLayer(int x, int y, int layer, int width, int height,
                                 std::span<const int> densities) {
  if (layer < 0 || layer >= detailPrototypeCount()) {
    Debug::LogWarning(fmt::format("TerrainData '{}'.SetDetailLayer: no detail layer {}", name(), layer),
                      this);
    return false;
  }
  if (!CheckBlock("SetDetailLayer", x, y, width, height, m_detailResolution)) return false;
  if (densities.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    Debug::LogWarning(fmt::format("TerrainData '{}'.SetDetailLayer: {} densities for a {} x {} block", name(),
                                  densities.size(), width, height),
                      this);
    return false;
  }
  std::vector<int>& map = m_detailLayers[static_cast<std::size_t>(layer)];
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      map[Cell(x + col, y + row, m_detailResolution)] =
          std::clamp(densities[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(col)],
                     0, 255);
    }
  }
  return true;
}

Object* TerrainData::CloneAsset() const {
  auto* copy = new TerrainData();
  copy->m_resolution = m_resolution;
  copy->m_size = m_size;
  copy->m_heights = m_heights;
  copy->m_alphamapResolution = m_alphamapResolution;
  copy->m_splats = m_splats;
  copy->m_alphamaps = m_alphamaps;
  copy->m_detailResolution = m_detailResolution;
  copy->m_detailPerPatch = m_detailPerPatch;
  copy->m_details = m_details;
  copy->m_detailLayers = m_detailLayers;
  return copy;
}

namespace {

bool ReadInt(const nlohmann::json& entry, const char* key, int& value, std::string& error) {
  const auto it = entry.find(key);
  if (it == entry.end()) return true;
  if (!it->is_number_integer()) {
    error = fmt::format("{} must be a whole number", key);
    return false;
  }
  value = it->get<int>();
  return true;
}

}  // namespace

void RegisterTerrainDataAssetKind(AssetKinds& kinds) {
  kinds.Register("TerrainData", [](const AssetSource& source, std::string& error) -> Ref<Object> {
    const nlohmann::json& e = source.entry;
    if (!AssetEntryHasOnly(e,
                           {"size", "heightmapResolution", "heights", "alphamapResolution",
                            "detailResolution", "detailResolutionPerPatch"},
                           error)) {
      return {};
    }
    Ref<TerrainData> data = Object::New<TerrainData>();
    if (const auto size = e.find("size"); size != e.end()) {
      if (!size->is_array() || size->size() != 3 ||
          !std::all_of(size->begin(), size->end(), [](const nlohmann::json& v) { return v.is_number(); })) {
        error = "size must be [x, y, z]";
        return {};
      }
      data->SetSize({(*size)[0].get<float>(), (*size)[1].get<float>(), (*size)[2].get<float>()});
    }
    int resolution = data->heightmapResolution(), alphamap = data->alphamapResolution();
    int detail = data->detailWidth(), perPatch = data->detailResolutionPerPatch();
    if (!ReadInt(e, "heightmapResolution", resolution, error) ||
        !ReadInt(e, "alphamapResolution", alphamap, error) ||
        !ReadInt(e, "detailResolution", detail, error) ||
        !ReadInt(e, "detailResolutionPerPatch", perPatch, error)) {
      return {};
    }
    data->SetHeightmapResolution(resolution);
    data->SetAlphamapResolution(alphamap);
    data->SetDetailResolution(detail, perPatch);
    if (const auto heights = e.find("heights"); heights != e.end()) {
      if (!heights->is_array() || !std::all_of(heights->begin(), heights->end(),
                                               [](const nlohmann::json& v) { return v.is_number(); })) {
        error = "heights must be a list of numbers";
        return {};
      }
      if (heights->size() != data->heights().size()) {
        error = fmt::format("heights must hold {} values (the resolution squared)", data->heights().size());
        return {};
      }
      data->SetHeights(heights->get<std::vector<float>>());
    }
    return data;
  });
}

}  // namespace vg
