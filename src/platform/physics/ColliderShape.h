#pragma once

#include "platform/core/Bounds.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace vg {

class Mesh;
class TerrainData;

enum class ShapeKind { Box, Sphere, Capsule, Mesh, Terrain };

// A collider's shape in world space, with the transform's scale applied. Boxes, spheres and capsules
// also answer rays and sphere overlaps here, exactly; meshes and terrains leave that to the world.
struct ColliderShape {
  ShapeKind kind = ShapeKind::Box;
  Vector3 center{};  // world centre (terrain: its corner)
  Quaternion rotation = Quaternion::identity();
  Vector3 halfExtents{};           // box
  float radius = 0.0f;             // sphere, capsule
  float halfSegment = 0.0f;        // capsule: half the distance between its sphere centres
  int axis = 1;                    // capsule: local axis 0 x, 1 y, 2 z
  Vector3 scale = Vector3::one();  // mesh: the transform's scale
  bool convex = false;             // mesh
  Ref<Mesh> mesh;
  Ref<TerrainData> terrain;
  Bounds bounds;

  // The capsule's sphere centres.
  Vector3 SegmentA() const;
  Vector3 SegmentB() const;
  // Fills bounds from the rest.
  void ComputeBounds();
  // Inside or on the surface. Meshes and terrains contain nothing.
  bool ContainsPoint(const Vector3& p) const;
  // Box, sphere, capsule: the entry distance along a unit direction, with the surface normal there.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
               Vector3& normal) const;
  // Box, sphere, capsule: whether the sphere touches or overlaps the shape.
  bool OverlapsSphere(const Vector3& c, float r) const;
  // Box, sphere, capsule: the nearest point of the shape (the point itself inside).
  Vector3 ClosestPoint(const Vector3& p) const;
  bool analytic() const {
    return kind == ShapeKind::Box || kind == ShapeKind::Sphere || kind == ShapeKind::Capsule;
  }
};

}  // namespace vg
