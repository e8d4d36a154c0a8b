#include "camera/rails/CameraRailControlPoint.h"

#include "platform/core/Core.h"

namespace vg {

void CameraRailControlPoint::Reflect(ClassBuilder<CameraRailControlPoint>& c) {
  c.Field("pointName", &CameraRailControlPoint::pointName);
  c.Field("customName", &CameraRailControlPoint::customName);
  c.Field("fullName", &CameraRailControlPoint::fullName);
  c.Field("localPosition", &CameraRailControlPoint::localPosition);
  c.Field("splitControlPoints", &CameraRailControlPoint::m_splitControlPoints);
  c.Field("forwardControlPoint", &CameraRailControlPoint::forwardControlPoint);
  c.Field("backwardControlPoint", &CameraRailControlPoint::backwardControlPoint);
  c.Field("pointDirection", &CameraRailControlPoint::m_pointDirection);
  c.Field("index", &CameraRailControlPoint::index);
  c.Field("percentage", &CameraRailControlPoint::percentage);
  c.Field("curvePercentage", &CameraRailControlPoint::curvePercentage);
}

void CameraRailControlPoint::Awake() { SetHideFlags(HideFlags::HideInInspector); }

Quaternion CameraRailControlPoint::frameRotation() const { return transform().rotation(); }
Vector3 CameraRailControlPoint::frameOrigin() const { return transform().position(); }

Vector3 CameraRailControlPoint::pathPosition() const { return frameRotation() * localPosition; }
void CameraRailControlPoint::SetPathPosition(Vector3 v) {
  localPosition = Quaternion::Inverse(frameRotation()) * v;
}

Vector3 CameraRailControlPoint::worldPosition() const { return PathLocalToWorld(localPosition); }
void CameraRailControlPoint::SetWorldPosition(Vector3 v) { localPosition = WorldToPathLocal(v); }

Vector3 CameraRailControlPoint::forwardControlPointWorld() const {
  return PathLocalToWorld(localPosition + forwardControlPoint);
}
void CameraRailControlPoint::SetForwardControlPointWorld(Vector3 v) {
  SetForwardDirection(v - frameOrigin());
}

Vector3 CameraRailControlPoint::forwardDirection() const {
  return frameRotation() * (localPosition + forwardControlPoint);
}
void CameraRailControlPoint::SetForwardDirection(Vector3 v) {
  forwardControlPoint = Quaternion::Inverse(frameRotation()) * v - localPosition;
}

Vector3 CameraRailControlPoint::forwardOffset() const { return frameRotation() * forwardControlPoint; }
void CameraRailControlPoint::SetForwardOffset(Vector3 v) {
  forwardControlPoint = Quaternion::Inverse(frameRotation()) * v;
}

Vector3 CameraRailControlPoint::backwardOffsetLocal() const {
  return m_splitControlPoints ? backwardControlPoint : -forwardControlPoint;
}

Vector3 CameraRailControlPoint::backwardControlPointWorld() const {
  return PathLocalToWorld(localPosition + backwardOffsetLocal());
}
void CameraRailControlPoint::SetBackwardControlPointWorld(Vector3 v) {
  SetBackwardDirection(v - frameOrigin());
}

Vector3 CameraRailControlPoint::backwardDirection() const {
  return frameRotation() * (localPosition + backwardOffsetLocal());
}
void CameraRailControlPoint::SetBackwardDirection(Vector3 v) {
  const Vector3 w = Quaternion::Inverse(frameRotation()) * v - localPosition;
  if (m_splitControlPoints) {
    backwardControlPoint = w;
  } else {
    forwardControlPoint = -w;
  }
}

void CameraRailControlPoint::SetSplitControlPoints(bool split) {
  // The curve does not change at the switch: the backward handle starts where the mirror had it.
  if (split != m_splitControlPoints) backwardControlPoint = -forwardControlPoint;
  m_splitControlPoints = split;
}

void CameraRailControlPoint::SetPointDirection(Vector3 v) {
  if (v == Vector3::zero()) return;
  m_pointDirection = v.normalized();
}

const std::string& CameraRailControlPoint::displayName() const {
  return customName == kDefaultName ? pointName : customName;
}

Vector3 CameraRailControlPoint::WorldToPathLocal(Vector3 world) const {
  return Quaternion::Inverse(frameRotation()) * (world - frameOrigin());
}

Vector3 CameraRailControlPoint::PathLocalToWorld(Vector3 local) const {
  return frameOrigin() + frameRotation() * local;
}

void CameraRailControlPoint::CopyData(CameraRailControlPoint& target) const {
  target.customName = customName;
  target.index = index;
  target.percentage = percentage;
  target.curvePercentage = curvePercentage;
  target.localPosition = target.WorldToPathLocal(worldPosition());
  target.SetSplitControlPoints(m_splitControlPoints);
  target.SetForwardDirection(forwardControlPoint);
  target.SetBackwardDirection(backwardControlPoint);
}

}  // namespace vg
