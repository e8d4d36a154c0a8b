#include "camera/rails/CameraRailFovList.h"

#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailFov.h"
#include "camera/rails/CameraRailPath.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"

namespace vg {
namespace {

float Of(const CameraRailFov& key, bool orthographic) {
  return orthographic ? key.orthographicSize : key.fieldOfView;
}

Ref<Camera> DefaultCamera() {
  if (Ref<Camera> current = Camera::current()) return current;
  const std::vector<Ref<Camera>>& all = Camera::allCameras();
  return all.empty() ? Ref<Camera>() : all.front();
}

}  // namespace

void CameraRailFovList::Reflect(ClassBuilder<CameraRailFovList>& c) {
  c.Inherit<CameraRailPointList>();
  c.Field("interpolation", &CameraRailFovList::interpolation);
  c.Field("fovEnabled", &CameraRailFovList::fovEnabled);
}

Ref<CameraRailFov> CameraRailFovList::GetFovPoint(int index) const {
  return GetPointAs<CameraRailFov>(index);
}

void CameraRailFovList::Init(CameraRailPath& rail) {
  InitKeyingAs(kKindName, rail, AddedPoint(&CameraRailFovList::AddFovAtControlPoint));
}

void CameraRailFovList::Deinit() { DeinitKeying(AddedPoint(&CameraRailFovList::AddFovAtControlPoint)); }

void CameraRailFovList::AddFovAtControlPoint(CameraRailControlPoint& controlPoint) {
  Ref<CameraRailFov> key = NewKey<CameraRailFov>();
  key->fieldOfView = GetDefaultFieldOfView();
  key->orthographicSize = GetDefaultOrthographicSize();
  AddPointAtControlPoint(*key, controlPoint);
  RecalculatePoints();
}

Ref<CameraRailFov> CameraRailFovList::AddFovBetween(CameraRailControlPoint& from, CameraRailControlPoint& to,
                                                    float fraction, float fieldOfView, float orthographicSize) {
  Ref<CameraRailFov> key = NewKey<CameraRailFov>();
  key->fieldOfView = fieldOfView;
  // The size asked for is kept, like the field of view.
  key->orthographicSize = orthographicSize;
  AddPointBetween(*key, from, to, fraction);
  RecalculatePoints();
  return key;
}

float CameraRailFovList::GetValue(float p, bool orthographic) const {
  const int n = Count();
  if (n == 0) return orthographic ? GetDefaultOrthographicSize() : GetDefaultFieldOfView();
  if (n == 1) return Of(*GetFovPoint(0), orthographic);
  const Segment segment = GetSegment(Mathf::Clamp01(p));
  const float a = Of(*segment.from.As<CameraRailFov>(), orthographic);
  const float b = Of(*segment.to.As<CameraRailFov>(), orthographic);
  const float t = interpolation == CameraRailInterpolation::Smooth ? SmoothFactor(segment.t)
                                                                   : LinearFactor(segment.t);
  return Mathf::Lerp(a, b, t);
}

float CameraRailFovList::GetDefaultFieldOfView() const {
  const Ref<Camera> camera = DefaultCamera();
  return camera ? camera->fieldOfView() : kDefaultFieldOfView;
}

float CameraRailFovList::GetDefaultOrthographicSize() const {
  const Ref<Camera> camera = DefaultCamera();
  return camera ? camera->orthographicSize() : kDefaultOrthographicSize;
}

}  // namespace vg
