#pragma once

#include "platform/core/Vector3.h"

namespace vg {

// A half-line. The direction is kept unit length (a zero direction stays zero).
struct Ray {
  constexpr Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : m_origin(origin), m_direction(direction.normalized()) {}

  constexpr Vector3 origin() const { return m_origin; }
  constexpr void SetOrigin(Vector3 origin) { m_origin = origin; }
  constexpr Vector3 direction() const { return m_direction; }
  void SetDirection(Vector3 direction) { m_direction = direction.normalized(); }

  constexpr Vector3 GetPoint(float distance) const { return m_origin + m_direction * distance; }

 private:
  Vector3 m_origin{};
  Vector3 m_direction{};
};

}  // namespace vg
