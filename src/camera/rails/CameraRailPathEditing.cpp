// CameraRailPath: adding and removing control points, the setters that rebuild, and start-up.
#include <algorithm>

#include <fmt/format.h>

#include "camera/rails/CameraRailAnimator.h"
#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailDelayList.h"
#include "camera/rails/CameraRailEventList.h"
#include "camera/rails/CameraRailFovList.h"
#include "camera/rails/CameraRailOrientationList.h"
#include "camera/rails/CameraRailPath.h"
#include "camera/rails/CameraRailSpeedList.h"
#include "camera/rails/CameraRailTiltList.h"
#include "platform/core/Application.h"
#include "platform/core/Core.h"

namespace vg {
namespace {

// The default rail: each point's position and its forward handle, relative to the rail's origin.
struct DefaultPoint {
  Vector3 position;
  Vector3 handle;
};
constexpr DefaultPoint kDefaultPoints[] = {
    {{-20, 0, -20}, {0, 0, -20}},
    {{20, 0, -20}, {40, 0, -20}},
    {{20, 0, 20}, {0, 0, 20}},
    {{-20, 0, 20}, {-40, 0, 20}},
};

template <class List>
void EnsureList(GameObject& object, Ref<List>& list) {
  if (!list) list = object.AddComponent<List>();
}

}  // namespace

Ref<CameraRailControlPoint> CameraRailPath::NewControlPoint() {
  Ref<CameraRailControlPoint> point = gameObject().AddComponent<CameraRailControlPoint>();
  point->SetHideFlags(HideFlags::HideInInspector);
  return point;
}

Ref<CameraRailControlPoint> CameraRailPath::AddPoint(Vector3 position) {
  // A destroyed orientation list is made again first, as the enable step would: the point then gets
  // its key, instead of being left in the list without a rebuild or an event.
  if (addOrientationKeys && !m_orientationList) InitialiseLists();
  Ref<CameraRailControlPoint> point = NewControlPoint();
  point->SetPathPosition(position);
  controlPoints.push_back(point);
  if (addOrientationKeys) m_orientationList->AddOrientationAtControlPoint(*point);
  RecalculateStoredValues();
  ControlPointAdded.Raise(*point);
  return point;
}

void CameraRailPath::AddPoint(const Ref<CameraRailControlPoint>& point) {
  if (!point) {
    Debug::LogError("CameraRailPath.AddPoint: there is no control point to add", this);
    return;
  }
  controlPoints.push_back(point);
  RecalculateStoredValues();
  ControlPointAdded.Raise(*point);
}

void CameraRailPath::InsertPoint(const Ref<CameraRailControlPoint>& point, int index) {
  if (!point) {
    Debug::LogError("CameraRailPath.InsertPoint: there is no control point to insert", this);
    return;
  }
  if (index < 0 || index > ControlPointCount()) {
    Debug::LogError(
        fmt::format("CameraRailPath.InsertPoint: index {} is outside 0..{}", index, ControlPointCount()),
        this);
    return;
  }
  controlPoints.insert(controlPoints.begin() + index, point);
  RecalculateStoredValues();
  ControlPointAdded.Raise(*point);
}

Ref<CameraRailControlPoint> CameraRailPath::InsertPoint(int index) {
  if (index < 0 || index > ControlPointCount()) {
    Debug::LogError(
        fmt::format("CameraRailPath.InsertPoint: index {} is outside 0..{}", index, ControlPointCount()),
        this);
    return {};
  }
  Ref<CameraRailControlPoint> point = NewControlPoint();
  InsertPoint(point, index);
  return point;
}

void CameraRailPath::RemovePoint(const Ref<CameraRailControlPoint>& point) {
  const int n = ControlPointCount();
  if (n < 3) {
    Debug::Log("CameraRailPath.RemovePoint: a rail keeps at least two control points", this);
    return;
  }
  const int i = IndexOf(point.get());
  if (i < 0) {
    Debug::Log("CameraRailPath.RemovePoint: the control point is not on this rail", this);
    return;
  }
  const float curves = static_cast<float>(CurveCount());
  ControlPointRemoving.Raise(*point);
  if (i == 0) FirstControlPointRemoved.Raise(1.0f / curves);
  if (n == i + 1) {
    LastControlPointRemoved.Raise(static_cast<float>(n - 2) / curves);
  }
  // A handler may have changed the list: take out the point wherever it is now.
  const int now = IndexOf(point.get());
  if (now >= 0) controlPoints.erase(controlPoints.begin() + now);
  RecalculateStoredValues();
}

void CameraRailPath::RemovePoint(int index) { RemovePoint(GetControlPoint(index)); }

bool CameraRailPath::RemovePoint(std::string_view name) {
  for (const Ref<CameraRailControlPoint>& point : controlPoints) {
    if (point && point->displayName() == name) {
      const Ref<CameraRailControlPoint> found = point;
      RemovePoint(found);
      return true;
    }
  }
  return false;
}

void CameraRailPath::RemovePoint(Vector3 position) {
  const std::vector<Ref<CameraRailControlPoint>> points = controlPoints;
  for (const Ref<CameraRailControlPoint>& point : points) {
    if (!point || point->worldPosition() != position) continue;
    const int before = ControlPointCount();
    RemovePoint(point);
    if (ControlPointCount() < before) return;
  }
  const float p = GetNearestPercentage(position, true, 4);
  const float u = PercentageToParameter(p);
  RemovePoint(GetControlPoint(Mathf::RoundToInt(static_cast<float>(CurveCount()) * u)));
}

void CameraRailPath::ClearPoints() {
  controlPoints.clear();
  ControlPointsCleared.Raise();
}

void CameraRailPath::ClearPointsSilently() { controlPoints.clear(); }

void CameraRailPath::SetLoop(bool value) {
  if (value == m_loop) return;
  m_loop = value;
  RecalculateStoredValues();
}

void CameraRailPath::SetInterpolation(CameraRailInterpolation value) {
  if (value == m_interpolation) return;
  m_interpolation = value;
  RecalculateStoredValues();
}

void CameraRailPath::SetContinueIntoNextPath(bool value) {
  if (value == m_continueIntoNextPath) return;
  m_continueIntoNextPath = value;
  RecalculateStoredValues();
}

void CameraRailPath::SetNextPath(const Ref<CameraRailPath>& value) {
  if (value == m_nextPath) return;
  if (value.get() == this) {
    Debug::LogError("CameraRailPath.nextPath: a rail cannot continue into itself", this);
    return;
  }
  m_nextPath = value;
  // Only the first rail of a chain starts by itself.
  if (value) {
    if (const Ref<CameraRailAnimator> animator = value->GetComponent<CameraRailAnimator>()) {
      animator->playOnStart = false;
    }
  }
  RecalculateStoredValues();
}

void CameraRailPath::SetDisplayRatio(float value) { m_displayRatio = Mathf::Clamp(value, 0.1f, 10.0f); }
void CameraRailPath::SetDisplayResolution(int value) { m_displayResolution = Mathf::Clamp(value, 1, 1024); }
void CameraRailPath::SetDisplaySize(int value) { m_displaySize = Mathf::Clamp(value, 100, 500); }

void CameraRailPath::Initialise() {
  InitialiseLists();
  if (initialised) return;
  Ref<CameraRailControlPoint> points[std::size(kDefaultPoints)];
  for (std::size_t i = 0; i < std::size(kDefaultPoints); ++i) {
    points[i] = NewControlPoint();
    points[i]->SetPathPosition(kDefaultPoints[i].position);
    points[i]->SetForwardDirection(kDefaultPoints[i].handle);
  }
  for (const Ref<CameraRailControlPoint>& point : points) AddPoint(point);
  initialised = true;
}

void CameraRailPath::InitialiseLists() {
  GameObject& object = gameObject();
  EnsureList(object, m_orientationList);
  EnsureList(object, m_fovList);
  EnsureList(object, m_tiltList);
  EnsureList(object, m_speedList);
  EnsureList(object, m_eventList);
  EnsureList(object, m_delayList);
  m_orientationList->Init(*this);
  m_fovList->Init(*this);
  m_tiltList->Init(*this);
  m_speedList->Init(*this);
  m_eventList->Init(*this);
  m_delayList->Init(*this);
}

void CameraRailPath::CheckVersion() {
  if (Application::isPlaying() || dataVersion == currentVersion) return;
  if (dataVersion > currentVersion) {
    Debug::LogError(
        fmt::format("CameraRailPath: the rail's data version {} is newer than this game's {}; the "
                    "rail is used as it is",
                    dataVersion, currentVersion),
        this);
    return;
  }
  Debug::Log(fmt::format("CameraRailPath: the rail's data version {} is upgraded to {}; nothing else changes",
                         dataVersion, currentVersion),
             this);
  dataVersion = currentVersion;
}

void CameraRailPath::Refresh() {
  InitialiseLists();
  if (!Application::isPlaying()) RecalculateStoredValues();
}

}  // namespace vg
