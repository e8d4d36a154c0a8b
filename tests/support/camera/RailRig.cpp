#include "support/camera/RailRig.h"

#include <fmt/format.h>

namespace vg::test {

Ref<CameraRailPath> RailRig::EmptyRail(const std::string& name) {
  Ref<GameObject> object = GameObject::Create(name);
  object->SetActive(false);
  Ref<CameraRailPath> rail = object->AddComponent<CameraRailPath>();
  rail->initialised = true;
  object->SetActive(true);
  return rail;
}

Ref<CameraRailPath> RailRig::Rail(const std::vector<RailPointPlan>& points, bool loop,
                                  const std::string& name) {
  Ref<CameraRailPath> rail = EmptyRail(name);
  for (const RailPointPlan& plan : points) {
    Ref<CameraRailControlPoint> point = LoosePoint(*rail, plan.position);
    point->forwardControlPoint = plan.forward;
    rail->controlPoints.push_back(point);
  }
  rail->SetLoop(loop);
  if (!loop) rail->RecalculateStoredValues();
  return rail;
}

Ref<CameraRailControlPoint> RailRig::LoosePoint(CameraRailPath& rail, Vector3 localPosition) {
  Ref<CameraRailControlPoint> point = rail.gameObject().AddComponent<CameraRailControlPoint>();
  point->localPosition = localPosition;
  return point;
}

RailEventLog::RailEventLog(CameraRailPath& rail) {
  rail.Recalculated.Add([this] { m_lines.push_back("recalculated"); });
  rail.ControlPointAdded.Add(
      [this](CameraRailControlPoint& p) { m_lines.push_back(fmt::format("added {}", p.index)); });
  rail.ControlPointRemoving.Add(
      [this](CameraRailControlPoint& p) { m_lines.push_back(fmt::format("removing {}", p.index)); });
  rail.FirstControlPointRemoved.Add([this](float p) { m_lines.push_back(fmt::format("first {}", p)); });
  rail.LastControlPointRemoved.Add([this](float p) { m_lines.push_back(fmt::format("last {}", p)); });
  rail.ControlPointsCleared.Add([this] { m_lines.push_back("cleared"); });
}

int RailEventLog::Count(const std::string& prefix) const {
  int n = 0;
  for (const std::string& line : m_lines) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

}  // namespace vg::test
