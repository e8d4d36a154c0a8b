#include "camera/rails/CameraRailPointList.h"

#include <algorithm>

#include <fmt/format.h>

#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailFovList.h"
#include "camera/rails/CameraRailOrientationList.h"
#include "camera/rails/CameraRailPath.h"
#include "camera/rails/CameraRailPoint.h"
#include "camera/rails/CameraRailTiltList.h"
#include "camera/rails/PathMath.h"
#include "platform/core/Core.h"

namespace vg {
namespace {

bool Anchored(const CameraRailPoint& key) {
  return key.positionMode == CameraRailPointMode::BetweenControlPoints ||
         key.positionMode == CameraRailPointMode::AtControlPoint;
}

}  // namespace

void CameraRailPointList::Reflect(ClassBuilder<CameraRailPointList>& c) {
  c.Field("points", &CameraRailPointList::points);
  c.Field("path", &CameraRailPointList::path);
  c.Field("kindName", &CameraRailPointList::kindName);
  c.Field("initialized", &CameraRailPointList::initialized);
}

void CameraRailPointList::Awake() { SetHideFlags(HideFlags::HideInInspector); }

void CameraRailPointList::Init(CameraRailPath& rail) {
  if (initialized) return;
  SetHideFlags(HideFlags::HideInInspector);
  path = Ref<CameraRailPath>(&rail);
  rail.ControlPointsCleared.Add(this, &CameraRailPointList::Deinit);
  rail.Recalculated.Add(this, &CameraRailPointList::RecalculatePoints);
  rail.ControlPointRemoving.Add(this, &CameraRailPointList::OnControlPointRemoving);
  rail.FirstControlPointRemoved.Add(this, &CameraRailPointList::RemovePointsBefore);
  rail.LastControlPointRemoved.Add(this, &CameraRailPointList::RemovePointsAfter);
  initialized = true;
}

void CameraRailPointList::InitAs(std::string_view kind, CameraRailPath& rail) {
  if (initialized) return;
  kindName = kind;
  CameraRailPointList::Init(rail);
}

void CameraRailPointList::InitKeyingAs(std::string_view kind, CameraRailPath& rail,
                                       AddedPointHandler onAdded) {
  if (initialized) return;
  InitAs(kind, rail);
  rail.ControlPointAdded.Add(this, onAdded);
}

void CameraRailPointList::DeinitKeying(AddedPointHandler onAdded) {
  const Ref<CameraRailPath> rail = path;
  CameraRailPointList::Deinit();
  if (rail) rail->ControlPointAdded.Remove(this, onAdded);
}

void CameraRailPointList::Deinit() {
  if (CameraRailPath* rail = path.get()) {
    rail->ControlPointsCleared.Remove(this, &CameraRailPointList::Deinit);
    rail->Recalculated.Remove(this, &CameraRailPointList::RecalculatePoints);
    rail->ControlPointRemoving.Remove(this, &CameraRailPointList::OnControlPointRemoving);
    rail->FirstControlPointRemoved.Remove(this, &CameraRailPointList::RemovePointsBefore);
    rail->LastControlPointRemoved.Remove(this, &CameraRailPointList::RemovePointsAfter);
  }
  initialized = false;
}

bool CameraRailPointList::looped() const { return path && path->loop(); }

int CameraRailPointList::LoopedCount() const {
  if (points.empty()) return 0;
  return Count() + (looped() ? 1 : 0);
}

int CameraRailPointList::IndexOf(const CameraRailPoint* key) const {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (key != nullptr && points[i] == key) return static_cast<int>(i);
  }
  return -1;
}

Ref<CameraRailPoint> CameraRailPointList::GetPoint(int index) const {
  const int n = Count();
  // An empty looped list has nothing to wrap by: the index is simply past the end.
  if (looped() && n > 0 && index >= n) index %= n;
  if (index < 0) {
    Debug::LogError("CameraRailPointList.GetPoint: an index below 0 has no key", this);
    return {};
  }
  if (index >= n) {
    Debug::LogError("CameraRailPointList.GetPoint: the index is past the last key", this);
    return {};
  }
  return points[static_cast<std::size_t>(index)];
}

const CameraRailPointList* CameraRailPointList::ChainedList() const {
  if (!path || !path->IsChained()) return nullptr;
  const CameraRailPath& next = *path->nextPath();
  const CameraRailPointList* other = nullptr;
  if (kindName == CameraRailFovList::kKindName) other = next.fovList().get();
  if (kindName == CameraRailOrientationList::kKindName) other = next.orientationList().get();
  if (kindName == CameraRailTiltList::kKindName) other = next.tiltList().get();
  // A next list without keys has nothing to blend into.
  return other != nullptr && other->Count() > 0 ? other : nullptr;
}

Ref<CameraRailPoint> CameraRailPointList::GetPointWrapped(int index) const {
  const int n = Count();
  if (n == 0) return {};
  const CameraRailPointList* other = ChainedList();
  const auto clamped = [this, n](int i) {
    return points[static_cast<std::size_t>(Mathf::Clamp(i, 0, n - 1))];
  };
  if (other == nullptr) {
    if (!looped()) return clamped(index);
    if (index >= n) index -= n;
    if (index < 0) index += n;
    return GetPoint(index);
  }
  const int last = other->Count() - 1;
  if (!looped()) {
    if (index >= n) return other->GetPoint(Mathf::Clamp(index - n, 0, last));
    return clamped(index);
  }
  if (index == n) return points.front();
  if (index < n) return GetPoint(index < 0 ? index + n : index);
  // Looped and chained, past n: the index itself, clamped into the next rail's list.
  return other->GetPoint(Mathf::Clamp(index, 0, last));
}

int CameraRailPointList::GetPreviousIndex(float p) const {
  const int n = Count();
  if (n == 0) Debug::LogError("CameraRailPointList.GetPreviousIndex: the list has no keys", this);
  if (p == 0.0f) return 0;
  if (p == 1.0f) return looped() || (path && path->IsChained()) ? n - 1 : n - 2;
  // A key destroyed since the last recalculation is passed over, never read.
  int previous = 0;
  for (int i = 1; i < n; ++i) {
    const CameraRailPoint* key = points[static_cast<std::size_t>(i)].get();
    if (key == nullptr) continue;
    if (p < key->GetPercentage()) return previous;
    previous = i;
  }
  return previous;
}

int CameraRailPointList::GetNextIndex(float p) const {
  const int n = Count();
  if (n == 0) Debug::LogError("CameraRailPointList.GetNextIndex: the list has no keys", this);
  if (p == 0.0f) return 1;
  if (p == 1.0f) return n - 1;
  for (int i = 1; i < n; ++i) {
    const CameraRailPoint* key = points[static_cast<std::size_t>(i)].get();
    if (key != nullptr && key->GetPercentage() > p) return i;
  }
  return n < 2 ? 0 : n - 1;
}

CameraRailPointList::Segment CameraRailPointList::GetSegment(float p) const {
  Segment segment;
  segment.index = GetPreviousIndex(p);
  segment.from = GetPointWrapped(segment.index);
  segment.to = GetPointWrapped(segment.index + 1);
  if (!segment.from || !segment.to) return segment;
  const float pa = segment.from->GetPercentage();
  const float pb = segment.to->GetPercentage();
  const float end = pa > pb ? pb + 1.0f : pb;
  // A segment of no length is a step at its percentage instead of a division by zero.
  if (end == pa) {
    segment.t = p < pa ? 0.0f : 1.0f;
  } else {
    segment.t = (p - pa) / (end - pa);
  }
  return segment;
}

Ref<CameraRailPoint> CameraRailPointList::GetPointAhead(float p) const {
  return GetPointWrapped(GetNextIndex(p));
}

float CameraRailPointList::LinearFactor(float t) { return Mathf::Clamp01(t); }

// Past the end of its segment (p = 1 on an open rail) the cubic would fall back: the far key holds.
float CameraRailPointList::SmoothFactor(float t) {
  return t >= 1.0f ? 1.0f : Mathf::Clamp01(PathMath::SmoothStep(t));
}

void CameraRailPointList::AddPointBetween(CameraRailPoint& key, CameraRailControlPoint& from,
                                          CameraRailControlPoint& to, float fraction) {
  key.positionMode = CameraRailPointMode::BetweenControlPoints;
  key.fromControlPoint = Ref<CameraRailControlPoint>(&from);
  key.toControlPoint = Ref<CameraRailControlPoint>(&to);
  key.fraction = fraction;
  points.emplace_back(&key);
  RecalculatePoints();
}

void CameraRailPointList::AddPointAtPercentage(CameraRailPoint& key, float percentage) {
  key.positionMode = CameraRailPointMode::AtPercentage;
  key.percentage = percentage;
  points.emplace_back(&key);
  RecalculatePoints();
}

void CameraRailPointList::AddPointAtControlPoint(CameraRailPoint& key, CameraRailControlPoint& controlPoint) {
  key.positionMode = CameraRailPointMode::AtControlPoint;
  key.controlPoint = Ref<CameraRailControlPoint>(&controlPoint);
  points.emplace_back(&key);
  RecalculatePoints();
}

void CameraRailPointList::RemovePoint(const CameraRailPoint* key) {
  const int i = IndexOf(key);
  if (i >= 0) points.erase(points.begin() + i);
  RecalculatePoints();
}

void CameraRailPointList::RemovePointsBefore(float percentage) {
  std::erase_if(points, [percentage](const Ref<CameraRailPoint>& key) {
    return key && Anchored(*key) && key->GetPercentage() < percentage;
  });
  RecalculatePoints();
}

void CameraRailPointList::RemovePointsAfter(float percentage) {
  std::erase_if(points, [percentage](const Ref<CameraRailPoint>& key) {
    return key && Anchored(*key) && key->GetPercentage() > percentage;
  });
  RecalculatePoints();
}

int CameraRailPointList::OnControlPointInserted(CameraRailControlPoint& controlPoint) {
  const float at = controlPoint.percentage;
  for (const Ref<CameraRailPoint>& ref : points) {
    CameraRailPoint* key = ref.get();
    if (key == nullptr || key->positionMode != CameraRailPointMode::BetweenControlPoints) continue;
    const CameraRailControlPoint* from = key->fromControlPoint.get();
    const CameraRailControlPoint* to = key->toControlPoint.get();
    if (from == nullptr || to == nullptr || !(from->percentage < at && at < to->percentage)) continue;
    if (at < key->percentage) {
      key->fromControlPoint = Ref<CameraRailControlPoint>(&controlPoint);
    } else {
      key->toControlPoint = Ref<CameraRailControlPoint>(&controlPoint);
    }
    if (path) path->UpdatePointFraction(*key);
  }
  return Count();
}

void CameraRailPointList::OnControlPointRemoving(CameraRailControlPoint& controlPoint) {
  for (auto it = points.begin(); it != points.end();) {
    CameraRailPoint* key = it->get();
    if (key != nullptr && key->positionMode == CameraRailPointMode::AtControlPoint &&
        key->controlPoint == &controlPoint) {
      it = points.erase(it);
      continue;
    }
    if (key != nullptr && key->positionMode == CameraRailPointMode::BetweenControlPoints && path) {
      if (key->fromControlPoint == &controlPoint) {
        key->fromControlPoint = path->GetControlPointWrapped(controlPoint.index - 1);
        path->UpdatePointFraction(*key);
      }
      if (key->toControlPoint == &controlPoint) {
        key->toControlPoint = path->GetControlPointWrapped(controlPoint.index + 1);
        path->UpdatePointFraction(*key);
      }
    }
    ++it;
  }
  RecalculatePoints();
}

Ref<CameraRailPoint> CameraRailPointList::FindPointAtControlPoint(
    const CameraRailControlPoint* controlPoint) const {
  for (const Ref<CameraRailPoint>& key : points) {
    if (key && key->positionMode == CameraRailPointMode::AtControlPoint &&
        key->controlPoint == controlPoint && controlPoint != nullptr) {
      return key;
    }
  }
  return {};
}

Ref<CameraRailPoint> CameraRailPointList::FindDuplicatePercentage() const {
  for (const Ref<CameraRailPoint>& key : points) {
    if (!key) continue;
    for (const Ref<CameraRailPoint>& other : points) {
      if (other && other != key && other->GetPercentage() == key->GetPercentage()) return key;
    }
  }
  return {};
}

void CameraRailPointList::ReplaceControlPoint(const CameraRailControlPoint* oldPoint,
                                              CameraRailControlPoint* newPoint) {
  const Ref<CameraRailControlPoint> replacement(newPoint);
  for (const Ref<CameraRailPoint>& key : points) {
    if (!key) continue;
    if (key->controlPoint == oldPoint) key->controlPoint = replacement;
    if (key->fromControlPoint == oldPoint) key->fromControlPoint = replacement;
    if (key->toControlPoint == oldPoint) key->toControlPoint = replacement;
  }
}

void CameraRailPointList::RecalculatePoints() {
  if (!path) {
    Debug::LogError("CameraRailPointList.RecalculatePoints: the list belongs to no rail", this);
    return;
  }
  if (points.empty()) return;
  std::erase_if(points, [](const Ref<CameraRailPoint>& key) { return !key; });
  const CameraRailPath& rail = *path;
  // Refreshed before the sort: a key whose anchors moved sorts by where it is now.
  if (rail.ControlPointCount() > 1) {
    for (const Ref<CameraRailPoint>& key : points) RefreshKey(*key);
  }
  // Stable, so equal keys keep their order.
  std::stable_sort(points.begin(), points.end(),
                   [](const Ref<CameraRailPoint>& a, const Ref<CameraRailPoint>& b) {
                     return a->GetPercentage() < b->GetPercentage();
                   });
  for (std::size_t i = 0; i < points.size(); ++i) {
    CameraRailPoint& key = *points[i];
    key.pointName = fmt::format("{}{}{}", kindName, CameraRailPoint::kNameSeparator, i);
    key.fullName = fmt::format("{}{}{}{}{}", rail.gameObject().name(), CameraRailPoint::kFullNameInfix,
                               kindName, CameraRailPoint::kNameSeparator, i);
    key.index = static_cast<int>(i);
  }
}

void CameraRailPointList::RefreshKey(CameraRailPoint& key) const {
  const CameraRailPath& rail = *path;
  if (key.positionMode == CameraRailPointMode::BetweenControlPoints) {
    const CameraRailControlPoint* from = key.fromControlPoint.get();
    const CameraRailControlPoint* to = key.toControlPoint.get();
    if (from != nullptr && from == to) {
      key.positionMode = CameraRailPointMode::AtControlPoint;
      key.controlPoint = key.fromControlPoint;
      key.fromControlPoint.Reset();
      key.toControlPoint.Reset();
    } else if (from != nullptr && to != nullptr) {
      key.percentage = rail.GetPercentageBetween(from, to, key.fraction);
    }
    // A key that lost an anchor stays where it was, like a key at a percentage.
  }
  if (key.positionMode == CameraRailPointMode::AtControlPoint) {
    if (!key.controlPoint) key.controlPoint = rail.GetControlPoint(rail.GetControlPointIndex(key.percentage));
    const CameraRailControlPoint* anchor = key.controlPoint.get();
    if (anchor == nullptr) return;
    key.percentage = anchor->percentage;
    key.curvePercentage = rail.normalised() ? anchor->curvePercentage : anchor->percentage;
    key.worldPosition = anchor->worldPosition();
    return;
  }
  key.worldPosition = rail.GetPathPosition(key.percentage, true);
  key.curvePercentage = rail.normalised() ? rail.GetCurvePercentage(key.percentage) : key.percentage;
}

}  // namespace vg
