#include "camera/OrbitMouseCamera.h"

#include "camera/MouseAxes.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace vg {

namespace {

constexpr float kDragFactor = 5.0f;
constexpr float kEaseRate = 5.0f;
constexpr float kZoomDragFactor = 0.1f;

}  // namespace

void OrbitMouseCamera::Reflect(ClassBuilder<OrbitMouseCamera>& c) {
  c.Field("pivotTarget", &OrbitMouseCamera::pivotTarget);
  c.Field("allowMouse", &OrbitMouseCamera::allowMouse);
  c.Field("autoRotateSpeed", &OrbitMouseCamera::autoRotateSpeed);
}

void OrbitMouseCamera::Start() {
  if (Ref<Camera> main = Camera::main()) orbitCamera = Ref<Transform>(&main->transform());
  const Vector3 e = transform().eulerAngles();
  wantedYaw = currentYaw = e.y;
  wantedPitch = currentPitch = e.x;
  if (orbitCamera) wantedZoom = -orbitCamera->localPosition().z;
}

void OrbitMouseCamera::Update() {
  using input::Input;
  if (!pivotTarget) return;
  const float dt = Time::deltaTime();
  const float x = Input::GetAxis(mouse::kX);
  const float y = Input::GetAxis(mouse::kY);
  if (Input::GetMouseButton(0) && allowMouse) {
    wantedYaw += x * kDragFactor;
    wantedPitch -= y * kDragFactor;
  } else {
    wantedYaw += autoRotateSpeed;
  }
  currentYaw = Mathf::LerpAngle(currentYaw, wantedYaw, dt * kEaseRate);
  currentPitch = Mathf::Lerp(currentPitch, wantedPitch, dt * kEaseRate);
  if (allowMouse) {
    if (Input::GetMouseButton(1)) wantedZoom *= 1.0f - y * kZoomDragFactor;
    wantedZoom *= 1.0f - Input::GetAxis(mouse::kWheel);
  }
  Transform& pivot = transform();
  pivot.SetPositionAndRotation(Vector3::Lerp(pivot.position(), pivotTarget->position(), dt),
                               Quaternion::Euler(currentPitch, currentYaw, 0.0f));
  // Without a main camera there is nothing to place at the distance.
  if (!orbitCamera) return;
  const float d = Mathf::Lerp(-orbitCamera->localPosition().z, wantedZoom, dt * kEaseRate);
  orbitCamera->SetLocalPosition(Vector3(0.0f, 0.0f, -d));
}

}  // namespace vg
