#include "camera/FreeFlyCamera.h"

#include "camera/MouseAxes.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

namespace vg {

namespace {

constexpr float kStartDistance = 30.0f;
constexpr float kZoomSpeed = 6.5f;  // units per second
constexpr float kMinDistance = 2.0f;
constexpr float kMaxDistance = 60.0f;

}  // namespace

void FreeFlyCamera::Reflect(ClassBuilder<FreeFlyCamera>& c) {
  c.Field("orbitTarget", &FreeFlyCamera::orbitTarget);
  c.Field("orbitDistance", &FreeFlyCamera::orbitDistance);
  c.Field("orbitYawFactor", &FreeFlyCamera::orbitYawFactor);
  c.Field("orbitPitchFactor", &FreeFlyCamera::orbitPitchFactor);
  c.Field("orbitPitchMin", &FreeFlyCamera::orbitPitchMin);
  c.Field("orbitPitchMax", &FreeFlyCamera::orbitPitchMax);
  c.Field("wantedDistance", &FreeFlyCamera::wantedDistance);
}

float FreeFlyCamera::WrapAndClamp(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return Mathf::Clamp(angle, min, max);
}

void FreeFlyCamera::Start() {
  // Yaw from x and pitch from y, as the scenes were set up with.
  const Vector3 e = transform().eulerAngles();
  orbitDistance = kStartDistance;
  orbitYaw = e.x + 50.0f;
  orbitPitch = e.y;
  if (Ref<Rigidbody> body = GetComponent<Rigidbody>()) body->SetFreezeRotation(true);
}

void FreeFlyCamera::Update() {
  using input::Input;
  using input::KeyCode;
  if (!Input::GetKey(KeyCode::Mouse1) || !orbitTarget) return;
  orbitYaw += Input::GetAxis(mouse::kX) * orbitYawFactor * 0.02f;
  orbitPitch += Input::GetAxis(mouse::kY) * orbitPitchFactor * 0.05f;
  orbitPitch = WrapAndClamp(orbitPitch, orbitPitchMin, orbitPitchMax);
  const Quaternion r = Quaternion::Euler(orbitPitch, orbitYaw, 0.0f);
  transform().SetPositionAndRotation(r * Vector3(0.0f, 0.0f, -orbitDistance) + orbitTarget->position(), r);
  orbitDistance = wantedDistance;
  const float step = Time::deltaTime() * kZoomSpeed;
  if (Input::GetKey(KeyCode::W))
    wantedDistance = Mathf::Clamp(wantedDistance - step, kMinDistance, kMaxDistance);
  if (Input::GetKey(KeyCode::S))
    wantedDistance = Mathf::Clamp(wantedDistance + step, kMinDistance, kMaxDistance);
}

}  // namespace vg
