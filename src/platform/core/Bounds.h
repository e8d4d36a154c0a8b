#pragma once

#include "platform/core/Ray.h"
#include "platform/core/Vector3.h"

namespace vg {

// An axis-aligned box by centre and half size (extents).
struct Bounds {
  Vector3 center{};
  Vector3 extents{};

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center_, Vector3 size_) : center(center_), extents(size_ * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr void SetSize(Vector3 s) { extents = s * 0.5f; }
  constexpr void SetCenter(Vector3 c) { center = c; }
  constexpr void SetExtents(Vector3 e) { extents = e; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr void SetMin(Vector3 value) { SetMinMax(value, max()); }
  constexpr void SetMax(Vector3 value) { SetMinMax(min(), value); }
  constexpr void SetMinMax(Vector3 mn, Vector3 mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
  }

  // Grows to include the point (or box).
  constexpr void Encapsulate(Vector3 point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
  }
  constexpr void Encapsulate(const Bounds& other) {
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
  }
  // Grows the size (not the extents) by the amount on each axis.
  constexpr void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
  constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

  // Faces count as inside.
  constexpr bool Contains(Vector3 p) const {
    const Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
  }
  // Touching boxes intersect.
  constexpr bool Intersects(const Bounds& other) const {
    const Vector3 mn = min(), mx = max(), omn = other.min(), omx = other.max();
    return mn.x <= omx.x && mx.x >= omn.x && mn.y <= omx.y && mx.y >= omn.y && mn.z <= omx.z && mx.z >= omn.z;
  }
  // The point itself when inside, otherwise the nearest point on the surface.
  constexpr Vector3 ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }
  // 0 inside.
  constexpr float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }
  // Slab test; on a hit, distance is where the ray enters (0 when it starts inside).
  bool IntersectRay(const Ray& ray, float& distance) const;
  bool IntersectRay(const Ray& ray) const {
    float ignored = 0.0f;
    return IntersectRay(ray, ignored);
  }

  // Approximate, as the engine's vectors.
  friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
  }
  friend constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

inline bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  const Vector3 o = ray.origin(), d = ray.direction(), mn = min(), mx = max();
  float enter = 0.0f;
  float exit = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    if (d[axis] == 0.0f) {
      if (o[axis] < mn[axis] || o[axis] > mx[axis]) return false;
      continue;
    }
    float t0 = (mn[axis] - o[axis]) / d[axis];
    float t1 = (mx[axis] - o[axis]) / d[axis];
    if (t0 > t1) {
      const float swap = t0;
      t0 = t1;
      t1 = swap;
    }
    enter = Mathf::Max(enter, t0);
    exit = Mathf::Min(exit, t1);
    if (enter > exit) return false;
  }
  distance = enter;
  return true;
}

}  // namespace vg
