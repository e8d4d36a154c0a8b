#include "platform/render/Tilemap.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Debug.h"

namespace vg {
namespace {

// The box's far corner is one past its last cell, so that cell must have a successor.
constexpr int kLastCell = std::numeric_limits<int>::max() - 1;

// The box's size must be an int too: tiles at both ends of the int range would make it overflow.
bool SpanFits(const BoundsInt& bounds, const Vector3Int& cell) {
  const auto fits = [](int low, int high, int c) {
    return std::max<int64_t>(high, int64_t{c} + 1) - std::min<int64_t>(low, c) <=
           std::numeric_limits<int>::max();
  };
  return fits(bounds.min().x, bounds.max().x, cell.x) && fits(bounds.min().y, bounds.max().y, cell.y) &&
         fits(bounds.min().z, bounds.max().z, cell.z);
}

BoundsInt Including(const BoundsInt& bounds, bool empty, const Vector3Int& cell) {
  if (empty) return BoundsInt(cell, Vector3Int::one());
  const Vector3Int low(std::min(bounds.min().x, cell.x), std::min(bounds.min().y, cell.y),
                       std::min(bounds.min().z, cell.z));
  const Vector3Int high(std::max(bounds.max().x, cell.x + 1), std::max(bounds.max().y, cell.y + 1),
                        std::max(bounds.max().z, cell.z + 1));
  return BoundsInt(low, high - low);
}

}  // namespace

Ref<TileBase> Tilemap::GetTile(const Vector3Int& cell) const {
  const auto found = m_tiles.find(KeyOf(cell));
  return found == m_tiles.end() ? Ref<TileBase>() : found->second;
}

void Tilemap::SetTile(const Vector3Int& cell, const Ref<TileBase>& tile) {
  if (!tile) {
    if (m_tiles.erase(KeyOf(cell)) > 0) RecomputeBounds();
    return;
  }
  if (cell.x > kLastCell || cell.y > kLastCell || cell.z > kLastCell ||
      (!m_tiles.empty() && !SpanFits(m_bounds, cell))) {
    Debug::LogWarning(fmt::format("Tilemap '{}'.SetTile: cell ({}, {}, {}) is outside the grid; nothing set",
                                  name(), cell.x, cell.y, cell.z),
                      this);
    return;
  }
  m_bounds = Including(m_bounds, m_tiles.empty(), cell);
  m_tiles[KeyOf(cell)] = tile;
}

void Tilemap::ClearAllTiles() {
  m_tiles.clear();
  m_bounds = BoundsInt();
}

void Tilemap::RecomputeBounds() {
  m_bounds = BoundsInt();
  bool empty = true;
  for (const auto& entry : m_tiles) {
    const Key& key = entry.first;
    m_bounds = Including(m_bounds, empty, Vector3Int(std::get<2>(key), std::get<1>(key), std::get<0>(key)));
    empty = false;
  }
}

}  // namespace vg
