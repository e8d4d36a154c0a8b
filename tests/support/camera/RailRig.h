#pragma once

#include <string>
#include <vector>

#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailPath.h"
#include "platform/core/Core.h"

namespace vg::test {

// One control point as a test writes it: world position and forward handle offset (backward mirrored).
struct RailPointPlan {
  Vector3 position;
  Vector3 forward = Vector3::zero();
};

// Camera rails built without their default four points, and a count of the rail's events.
struct RailRig {
  // A rail on a new object whose default points were never made; its lists are bound.
  static Ref<CameraRailPath> EmptyRail(const std::string& name = "Rail");
  // A rail with these points at the rail's origin and no rotation, built in one rebuild.
  static Ref<CameraRailPath> Rail(const std::vector<RailPointPlan>& points, bool loop = false,
                                  const std::string& name = "Rail");
  // A control point on the rail's object, not yet in its list.
  static Ref<CameraRailControlPoint> LoosePoint(CameraRailPath& rail, Vector3 localPosition);
};

// Every event of one rail, in the order raised: "added 2", "removing 0", "first 0.333333", "recalculated".
class RailEventLog {
 public:
  explicit RailEventLog(CameraRailPath& rail);
  const std::vector<std::string>& lines() const { return m_lines; }
  int Count(const std::string& prefix) const;
  void Clear() { m_lines.clear(); }

 private:
  std::vector<std::string> m_lines;
};

}  // namespace vg::test
