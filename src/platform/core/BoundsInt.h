#pragma once

#include "platform/core/Vector3Int.h"

namespace vg {

// A box of integer cells: `position` is its lowest corner cell and `size` its extent in cells, so it
// holds the cells from min() up to, but not including, max().
struct BoundsInt {
  Vector3Int position;
  Vector3Int size;

  constexpr BoundsInt() = default;
  constexpr BoundsInt(const Vector3Int& position_, const Vector3Int& size_)
      : position(position_), size(size_) {}

  constexpr Vector3Int min() const { return position; }
  constexpr Vector3Int max() const { return position + size; }
  constexpr bool Contains(const Vector3Int& cell) const {
    return cell.x >= position.x && cell.y >= position.y && cell.z >= position.z && cell.x < max().x &&
           cell.y < max().y && cell.z < max().z;
  }

  friend constexpr bool operator==(const BoundsInt& a, const BoundsInt& b) {
    return a.position == b.position && a.size == b.size;
  }
};

}  // namespace vg
