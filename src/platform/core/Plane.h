#pragma once

#include "platform/core/Ray.h"
#include "platform/core/Vector3.h"

namespace vg {

// The points p with Dot(normal, p) + distance == 0. Constructors normalise the normal.
struct Plane {
  Vector3 normal{};
  float distance = 0.0f;

  constexpr Plane() = default;
  Plane(Vector3 inNormal, Vector3 inPoint) { SetNormalAndPosition(inNormal, inPoint); }
  Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
  Plane(Vector3 a, Vector3 b, Vector3 c) { Set3Points(a, b, c); }

  void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) {
    normal = inNormal.normalized();
    distance = -Vector3::Dot(normal, inPoint);
  }
  // Clockwise a, b, c seen from the side the normal points to.
  void Set3Points(Vector3 a, Vector3 b, Vector3 c) {
    normal = Vector3::Cross(b - a, c - a).normalized();
    distance = -Vector3::Dot(normal, a);
  }
  constexpr Plane flipped() const {
    Plane p;
    p.normal = -normal;
    p.distance = -distance;
    return p;
  }
  constexpr void Flip() { *this = flipped(); }
  constexpr void Translate(Vector3 translation) { distance += Vector3::Dot(normal, translation); }

  // Signed: positive on the side the normal points to.
  constexpr float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
  constexpr bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
  constexpr bool SameSide(Vector3 a, Vector3 b) const {
    const float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
    return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
  }
  constexpr Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }
  // True when the ray hits in front of its origin. `enter` is the distance along the ray (negative when
  // the plane is behind), 0 for a parallel ray.
  bool Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction(), normal);
    const float toPlane = -Vector3::Dot(ray.origin(), normal) - distance;
    if (Mathf::Approximately(along, 0.0f)) {
      enter = 0.0f;
      return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
  }
};

}  // namespace vg
