#pragma once

#include "platform/core/Vector3.h"

namespace vg {

// A half-line. The direction is kept unit length (a zero direction stays zero).
struct Ray {
  constexpr Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction.normalized()) {}

  constexpr Vector3 origin() const { return origin_; }
  constexpr void SetOrigin(Vector3 origin) { origin_ = origin; }
  constexpr Vector3 direction() const { return direction_; }
  void SetDirection(Vector3 direction) { direction_ = direction.normalized(); }

  constexpr Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

 private:
  Vector3 origin_{};
  Vector3 direction_{};
};

}  // namespace vg
