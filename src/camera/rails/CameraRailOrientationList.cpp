#include "camera/rails/CameraRailOrientationList.h"

#include <cmath>

#include <fmt/format.h>

#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailOrientation.h"
#include "camera/rails/CameraRailPath.h"
#include "camera/rails/PathMath.h"
#include "platform/core/Core.h"

namespace vg {
namespace {

// A neighbour that is missing or of another kind turns nothing.
Quaternion RotationOf(const Ref<CameraRailPoint>& key) {
  const CameraRailOrientation* orientation = dynamic_cast<const CameraRailOrientation*>(key.get());
  return orientation != nullptr ? orientation->rotation : Quaternion::Identity();
}

std::string_view FullNameOf(const Ref<CameraRailPoint>& key) {
  const CameraRailPoint* point = key.get();
  return point != nullptr ? std::string_view(point->fullName) : std::string_view("(none)");
}

}  // namespace

void CameraRailOrientationList::Reflect(ClassBuilder<CameraRailOrientationList>& c) {
  c.Inherit<CameraRailPointList>();
  c.Field("orientationInterpolation", &CameraRailOrientationList::orientationInterpolation);
}

void CameraRailOrientationList::Init(CameraRailPath& rail) {
  InitKeyingAs(kKindName, rail, AddedPoint(&CameraRailOrientationList::AddOrientationAtControlPoint));
}

void CameraRailOrientationList::Deinit() {
  DeinitKeying(AddedPoint(&CameraRailOrientationList::AddOrientationAtControlPoint));
}

void CameraRailOrientationList::RecalculatePoints() {
  CameraRailPointList::RecalculatePoints();
  for (const Ref<CameraRailPoint>& ref : points) {
    CameraRailOrientation* key = dynamic_cast<CameraRailOrientation*>(ref.get());
    if (key == nullptr || !key->lookTarget) continue;
    key->rotation = Quaternion::LookRotation(key->lookTarget->position() - key->worldPosition);
  }
}

void CameraRailOrientationList::AddOrientationAtControlPoint(CameraRailControlPoint& controlPoint) {
  const Ref<CameraRailOrientation> key = NewKey<CameraRailOrientation>();
  Vector3 forward = controlPoint.forwardDirection();
  if (forward == Vector3::zero() && path) forward = path->GetPathDirection(controlPoint.percentage);
  key->rotation = Quaternion::LookRotation(forward, Vector3::up());
  AddPointAtControlPoint(*key, controlPoint);
  RecalculatePoints();
}

Ref<CameraRailOrientation> CameraRailOrientationList::AddOrientationBetween(CameraRailControlPoint& from,
                                                                            CameraRailControlPoint& to,
                                                                            float fraction,
                                                                            Quaternion rotation) {
  const Ref<CameraRailOrientation> key = NewKey<CameraRailOrientation>();
  key->rotation = rotation;
  AddPointBetween(*key, from, to, fraction);
  RecalculatePoints();
  return key;
}

Ref<CameraRailOrientation> CameraRailOrientationList::GetOrientationPoint(int index) const {
  return GetPointAs<CameraRailOrientation>(index);
}

Quaternion CameraRailOrientationList::GetOrientation(float percentage) const {
  if (points.empty()) return Quaternion::Identity();
  if (points.size() == 1) return RotationOf(points.front());
  const float p = Mathf::Clamp01(std::isnan(percentage) ? 0.0f : percentage);
  const Quaternion result = Blend(p);
  return std::isnan(result.x) ? Quaternion::Identity() : result;
}

Quaternion CameraRailOrientationList::Blend(float p) const {
  using Mode = CameraRailOrientationInterpolation;
  switch (orientationInterpolation) {
    case Mode::None:
      return RotationOf(GetPointAhead(p));
    case Mode::Linear:
    case Mode::Smooth: {
      const Segment s = GetSegment(p);
      const float t = orientationInterpolation == Mode::Linear ? s.t : PathMath::SmoothStep(s.t);
      return Quaternion::Lerp(RotationOf(s.from), RotationOf(s.to), t);
    }
    case Mode::Squad:
    case Mode::Squad2: {
      const Segment s = GetSegment(p);
      const Ref<CameraRailPoint> before = GetPointWrapped(s.index - 1);
      const Ref<CameraRailPoint> after = GetPointWrapped(s.index + 2);
      const Quaternion a = RotationOf(s.from);
      const Quaternion q = PathMath::Squad(a, RotationOf(before), RotationOf(after), RotationOf(s.to), s.t);
      if (!std::isnan(q.x)) return q;
      Debug::Log(fmt::format("CameraRailOrientationList: squad gave no rotation at {} | {} | {} | {} | {}", p,
                             FullNameOf(s.from), FullNameOf(s.to), FullNameOf(before), FullNameOf(after)),
                 this);
      return a;
    }
  }
  return Quaternion::LookRotation(Vector3::forward());
}

}  // namespace vg
