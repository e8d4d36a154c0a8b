#include "player/PlayerOrbitCamera.h"

#include <algorithm>
#include <span>

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/PlayerCharacterLogic.h"
#include "services/PersistentSession.h"

namespace vg {

namespace {

// Degrees per second for one unit of rotation input at a rotation speed of 1.
constexpr float kDegreesPerInput = 120.0f;
constexpr float kControllerRotationSpeed = 100.0f;
constexpr float kKeyboardRotationSpeed = 300.0f;

bool Contains(const std::vector<Ref<Collider>>& colliders, const Ref<Collider>& collider) {
  return std::find(colliders.begin(), colliders.end(), collider) != colliders.end();
}

// How far of the way a value moves toward its goal in one step at this sharpness.
float Approach(float sharpness, float deltaTime) { return 1.0f - Mathf::Exp(-sharpness * deltaTime); }

}  // namespace

void PlayerOrbitCamera::Reflect(ClassBuilder<PlayerOrbitCamera>& c) {
  c.Field("followPointFraming", &PlayerOrbitCamera::followPointFraming);
  c.Field("followingSharpness", &PlayerOrbitCamera::followingSharpness);
  c.Field("defaultDistance", &PlayerOrbitCamera::defaultDistance);
  c.Field("minDistance", &PlayerOrbitCamera::minDistance);
  c.Field("maxDistance", &PlayerOrbitCamera::maxDistance);
  c.Field("distanceMovementSpeed", &PlayerOrbitCamera::distanceMovementSpeed);
  c.Field("distanceMovementSharpness", &PlayerOrbitCamera::distanceMovementSharpness);
  c.Field("invertX", &PlayerOrbitCamera::invertX);
  c.Field("invertY", &PlayerOrbitCamera::invertY);
  c.Field("defaultVerticalAngle", &PlayerOrbitCamera::defaultVerticalAngle);
  c.Field("minVerticalAngle", &PlayerOrbitCamera::minVerticalAngle);
  c.Field("maxVerticalAngle", &PlayerOrbitCamera::maxVerticalAngle);
  c.Field("rotationSpeed", &PlayerOrbitCamera::rotationSpeed);
  c.Field("rotationSharpness", &PlayerOrbitCamera::rotationSharpness);
  c.Field("obstructionCheckRadius", &PlayerOrbitCamera::obstructionCheckRadius);
  c.Field("obstructionLayers", &PlayerOrbitCamera::obstructionLayers);
  c.Field("obstructionSharpness", &PlayerOrbitCamera::obstructionSharpness);
  c.Field("ignoredColliders", &PlayerOrbitCamera::ignoredColliders);
  c.Field("cameraTransform", &PlayerOrbitCamera::cameraTransform);
  c.Field("planarDirection", &PlayerOrbitCamera::planarDirection);
  c.Field("followCharacter", &PlayerOrbitCamera::followCharacter);
  c.Field("targetDistance", &PlayerOrbitCamera::targetDistance);
  c.Field("distanceIsObstructed", &PlayerOrbitCamera::distanceIsObstructed);
  c.Field("currentDistance", &PlayerOrbitCamera::currentDistance);
  c.Field("targetVerticalAngle", &PlayerOrbitCamera::targetVerticalAngle);
  c.Field("obstructionCount", &PlayerOrbitCamera::obstructionCount);
  c.Field("currentFollowPosition", &PlayerOrbitCamera::currentFollowPosition);
  c.Method("OnValidate", &PlayerOrbitCamera::OnValidate);
}

void PlayerOrbitCamera::Awake() {
  cameraTransform = transform();
  currentDistance = defaultDistance;
  targetDistance = currentDistance;
  targetVerticalAngle = 0.0f;
  planarDirection = Vector3::forward();
}

void PlayerOrbitCamera::OnValidate() {
  defaultDistance = Mathf::Clamp(defaultDistance, minDistance, maxDistance);
  defaultVerticalAngle = Mathf::Clamp(defaultVerticalAngle, minVerticalAngle, maxVerticalAngle);
}

void PlayerOrbitCamera::SetFollowCharacter(const Ref<PlayerCharacterLogic>& character) {
  followCharacter = character;
  const Transform& followPoint = *character->cameraFollowPoint;
  planarDirection = followPoint.forward();
  currentFollowPosition = followPoint.position();
  ignoredColliders = character->GetComponentsInChildren<Collider>();
}

void PlayerOrbitCamera::UpdateWithInput(float deltaTime, float zoomInput, Vector3& rotationInput) {
  if (!followCharacter || !followCharacter->cameraFollowPoint) return;
  const Transform& followPoint = *followCharacter->cameraFollowPoint;
  const Vector3 up = followPoint.up();

  if (invertX) rotationInput.x = -rotationInput.x;
  if (invertY) rotationInput.y = -rotationInput.y;
  // Without a session (a scene started on its own) the keyboard's rate applies.
  const Ref<PersistentSession>& session = PersistentSession::instance;
  rotationSpeed = session && session->inputMode != 0 ? kControllerRotationSpeed : kKeyboardRotationSpeed;

  const float turn = rotationSpeed * kDegreesPerInput * rotationInput.x * deltaTime;
  planarDirection = Quaternion::Euler(up * turn) * planarDirection;
  planarDirection = Vector3::Cross(up, Vector3::Cross(planarDirection, up));

  targetVerticalAngle -= rotationSpeed * kDegreesPerInput * rotationInput.y * deltaTime;
  targetVerticalAngle = Mathf::Clamp(targetVerticalAngle, minVerticalAngle, maxVerticalAngle);

  if (distanceIsObstructed && Mathf::Abs(zoomInput) > 0.0f) targetDistance = currentDistance;
  targetDistance = Mathf::Clamp(targetDistance + zoomInput * distanceMovementSpeed, minDistance, maxDistance);

  currentFollowPosition =
      Vector3::Lerp(currentFollowPosition, followPoint.position(), Approach(followingSharpness, deltaTime));

  const Quaternion planar = Quaternion::LookRotation(planarDirection, up);
  const Quaternion tilt = Quaternion::Euler(targetVerticalAngle, 0.0f, 0.0f);
  const Quaternion target =
      Quaternion::Slerp(cameraTransform->rotation(), planar * tilt, Approach(rotationSharpness, deltaTime));
  cameraTransform->SetRotation(target);

  obstructionCount = Physics::SphereCastNonAlloc(
      currentFollowPosition, obstructionCheckRadius, -cameraTransform->forward(), std::span(obstructions),
      targetDistance, obstructionLayers, QueryTriggerInteraction::Ignore);
  const RaycastHit* closest = nullptr;
  for (const RaycastHit& hit : std::span(obstructions).first(static_cast<std::size_t>(obstructionCount))) {
    if (Contains(ignoredColliders, hit.hitCollider) ||
        Contains(followCharacter->ignoredColliders, hit.hitCollider)) {
      continue;
    }
    if (hit.distance > 0.0f && (closest == nullptr || hit.distance < closest->distance)) closest = &hit;
  }

  distanceIsObstructed = closest != nullptr;
  if (closest != nullptr) {
    currentDistance =
        Mathf::Lerp(currentDistance, closest->distance, Approach(obstructionSharpness, deltaTime));
  } else {
    currentDistance =
        Mathf::Lerp(currentDistance, targetDistance, Approach(distanceMovementSharpness, deltaTime));
  }

  const Vector3 framing =
      cameraTransform->right() * followPointFraming.x + cameraTransform->up() * followPointFraming.y;
  cameraTransform->SetPosition(currentFollowPosition - target * Vector3::forward() * currentDistance +
                               framing);
}

}  // namespace vg
