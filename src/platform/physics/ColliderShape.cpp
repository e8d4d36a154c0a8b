#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"
#include "platform/render/TerrainData.h"

namespace vg {
namespace {

constexpr float kSurface = 1e-5f;  // on the surface counts as inside

Vector3 AxisVector(int axis) {
  return axis == 0 ? Vector3::right() : (axis == 2 ? Vector3::forward() : Vector3::up());
}

// The ray's entry into a sphere; a ray starting inside does not enter.
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float& t) {
  const Vector3 m = o - c;
  const float b = Vector3::Dot(m, d);
  const float cc = Vector3::Dot(m, m) - r * r;
  if (cc > 0.0f && b > 0.0f) return false;
  const float disc = b * b - cc;
  if (disc < 0.0f) return false;
  t = std::max(0.0f, -b - std::sqrt(disc));
  return true;
}

Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float len2 = ab.sqrMagnitude();
  if (len2 <= 0.0f) return a;
  const float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

}  // namespace

Vector3 ColliderShape::SegmentA() const { return center - rotation * AxisVector(axis) * halfSegment; }
Vector3 ColliderShape::SegmentB() const { return center + rotation * AxisVector(axis) * halfSegment; }

void ColliderShape::ComputeBounds() {
  switch (kind) {
    case ShapeKind::Box: {
      const Vector3 ax = rotation * Vector3(halfExtents.x, 0, 0);
      const Vector3 ay = rotation * Vector3(0, halfExtents.y, 0);
      const Vector3 az = rotation * Vector3(0, 0, halfExtents.z);
      const Vector3 e(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                      std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                      std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
      bounds = Bounds(center, e * 2.0f);
      break;
    }
    case ShapeKind::Sphere:
      bounds = Bounds(center, Vector3::one() * (2.0f * radius));
      break;
    case ShapeKind::Capsule: {
      bounds = Bounds(SegmentA(), Vector3::zero());
      bounds.Encapsulate(SegmentB());
      bounds.Expand(2.0f * radius);
      break;
    }
    case ShapeKind::Mesh: {
      const Mesh* m = mesh.get();
      if (m == nullptr || m->vertices().empty()) {
        bounds = Bounds(center, Vector3::zero());
        break;
      }
      bool first = true;
      for (const Vector3& v : m->vertices()) {
        const Vector3 w = center + rotation * Vector3::Scale(v, scale);
        if (first) bounds = Bounds(w, Vector3::zero()), first = false;
        bounds.Encapsulate(w);
      }
      break;
    }
    case ShapeKind::Terrain: {
      const TerrainData* data = terrain.get();
      const Vector3 size = data != nullptr ? data->size() : Vector3::zero();
      float top = 0.0f;
      if (data != nullptr) {
        for (float h : data->heights()) top = std::max(top, h);
      }
      bounds.SetMinMax(center, center + Vector3(size.x, top * size.y, size.z));
      break;
    }
  }
}

bool ColliderShape::ContainsPoint(const Vector3& p) const {
  switch (kind) {
    case ShapeKind::Box: {
      const Vector3 local = Quaternion::Inverse(rotation) * (p - center);
      return std::fabs(local.x) <= halfExtents.x + kSurface &&
             std::fabs(local.y) <= halfExtents.y + kSurface && std::fabs(local.z) <= halfExtents.z + kSurface;
    }
    case ShapeKind::Sphere:
      return (p - center).sqrMagnitude() <= (radius + kSurface) * (radius + kSurface);
    case ShapeKind::Capsule:
      return (p - ClosestOnSegment(p, SegmentA(), SegmentB())).sqrMagnitude() <=
             (radius + kSurface) * (radius + kSurface);
    case ShapeKind::Mesh:
    case ShapeKind::Terrain:
      break;
  }
  return false;
}

bool ColliderShape::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                            float& distance, Vector3& normal) const {
  switch (kind) {
    case ShapeKind::Box: {
      const Quaternion inverse = Quaternion::Inverse(rotation);
      const Vector3 o = inverse * (origin - center);
      const Vector3 d = inverse * direction;
      float enter = 0.0f, exit = maxDistance;
      int enterAxis = -1;
      float enterSign = 0.0f;
      for (int a = 0; a < 3; ++a) {
        if (std::fabs(d[a]) < 1e-12f) {
          if (std::fabs(o[a]) > halfExtents[a]) return false;
          continue;
        }
        float t0 = (-halfExtents[a] - o[a]) / d[a];
        float t1 = (halfExtents[a] - o[a]) / d[a];
        float sign = -1.0f;
        if (t0 > t1) std::swap(t0, t1), sign = 1.0f;
        if (t0 > enter) enter = t0, enterAxis = a, enterSign = sign;
        exit = std::min(exit, t1);
        if (enter > exit) return false;
      }
      if (enterAxis < 0) return false;  // starts inside
      Vector3 n = Vector3::zero();
      n[enterAxis] = enterSign;
      distance = enter;
      normal = rotation * n;
      return true;
    }
    case ShapeKind::Sphere: {
      float t = 0.0f;
      if (!RaySphere(origin, direction, center, radius, t) || t > maxDistance) return false;
      distance = t;
      normal = ((origin + direction * t) - center).normalized();
      return true;
    }
    case ShapeKind::Capsule: {
      // The nearest entry among the two end spheres and the open cylinder between them.
      const Vector3 a = SegmentA(), b = SegmentB();
      float best = Mathf::Infinity;
      float t = 0.0f;
      if (RaySphere(origin, direction, a, radius, t)) best = std::min(best, t);
      if (RaySphere(origin, direction, b, radius, t)) best = std::min(best, t);
      const Vector3 axisDir = (b - a).normalized();
      const float len = (b - a).magnitude();
      if (len > 0.0f) {
        const Vector3 m = origin - a;
        const Vector3 dPerp = direction - axisDir * Vector3::Dot(direction, axisDir);
        const Vector3 mPerp = m - axisDir * Vector3::Dot(m, axisDir);
        const float qa = dPerp.sqrMagnitude();
        const float qb = Vector3::Dot(mPerp, dPerp);
        const float qc = mPerp.sqrMagnitude() - radius * radius;
        if (qa > 1e-12f) {
          const float disc = qb * qb - qa * qc;
          if (disc >= 0.0f) {
            const float tc = (-qb - std::sqrt(disc)) / qa;
            const float along = Vector3::Dot(m + direction * tc, axisDir);
            if (tc >= 0.0f && along >= 0.0f && along <= len) best = std::min(best, tc);
          }
        }
      }
      if (!(best <= maxDistance)) return false;
      distance = best;
      const Vector3 p = origin + direction * best;
      normal = (p - ClosestOnSegment(p, a, b)).normalized();
      return true;
    }
    case ShapeKind::Mesh:
    case ShapeKind::Terrain:
      break;
  }
  return false;
}

Vector3 ColliderShape::ClosestPoint(const Vector3& p) const {
  switch (kind) {
    case ShapeKind::Box: {
      const Vector3 local = Quaternion::Inverse(rotation) * (p - center);
      const Vector3 clamped(std::clamp(local.x, -halfExtents.x, halfExtents.x),
                            std::clamp(local.y, -halfExtents.y, halfExtents.y),
                            std::clamp(local.z, -halfExtents.z, halfExtents.z));
      return center + rotation * clamped;
    }
    case ShapeKind::Sphere: {
      const Vector3 d = p - center;
      return d.sqrMagnitude() <= radius * radius ? p : center + d.normalized() * radius;
    }
    case ShapeKind::Capsule: {
      const Vector3 s = ClosestOnSegment(p, SegmentA(), SegmentB());
      const Vector3 d = p - s;
      return d.sqrMagnitude() <= radius * radius ? p : s + d.normalized() * radius;
    }
    case ShapeKind::Mesh:
    case ShapeKind::Terrain:
      break;
  }
  return bounds.ClosestPoint(p);
}

bool ColliderShape::OverlapsSphere(const Vector3& c, float r) const {
  const float reach = r + kSurface;
  return (ClosestPoint(c) - c).sqrMagnitude() <= reach * reach;
}

}  // namespace vg
