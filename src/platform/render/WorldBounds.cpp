#include "platform/render/WorldBounds.h"

#include "platform/core/Transform.h"

namespace vg {

Bounds WorldBounds(const Transform& transform, const Bounds& local) {
  const Vector3 lo = local.min();
  const Vector3 hi = local.max();
  Bounds world(transform.TransformPoint(lo), Vector3::zero());
  for (int corner = 1; corner < 8; ++corner) {
    world.Encapsulate(transform.TransformPoint(
        Vector3((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z)));
  }
  return world;
}

}  // namespace vg
