#pragma once

#include <map>
#include <tuple>

#include "platform/core/BoundsInt.h"
#include "platform/core/Component.h"
#include "platform/core/Vector3Int.h"
#include "platform/render/TileBase.h"

namespace vg {

// A grid of cells, each holding a tile or none. Headless nothing is drawn; code and tests place tiles with
// SetTile.
class Tilemap final : public Component {
 public:
  // The smallest box holding every cell that was given a tile (origin and size in cells); zero size at
  // the origin while no cell holds one.
  const BoundsInt& cellBounds() const { return m_bounds; }
  Vector3Int origin() const { return m_bounds.position; }
  Vector3Int size() const { return m_bounds.size; }

  // The cell's tile; none for an empty cell or a destroyed tile.
  Ref<TileBase> GetTile(const Vector3Int& cell) const;
  // None also when the tile is not a T.
  template <class T>
  Ref<T> GetTile(const Vector3Int& cell) const {
    return GetTile(cell).template As<T>();
  }
  bool HasTile(const Vector3Int& cell) const { return static_cast<bool>(GetTile(cell)); }
  // A tile of none empties the cell. A cell without a successor, or one so far from the others that the
  // bounds' size would not fit in an int, is refused with a warning.
  void SetTile(const Vector3Int& cell, const Ref<TileBase>& tile);
  void ClearAllTiles();
  // Cells that were given a tile.
  int tileCount() const { return static_cast<int>(m_tiles.size()); }

 private:
  using Key = std::tuple<int, int, int>;  // z, y, x: rows from the bottom, left to right
  static Key KeyOf(const Vector3Int& cell) { return {cell.z, cell.y, cell.x}; }
  void RecomputeBounds();

  std::map<Key, Ref<TileBase>> m_tiles;
  BoundsInt m_bounds;
};

}  // namespace vg
