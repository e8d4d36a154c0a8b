#pragma once

#include <array>
#include <vector>

#include "platform/core/LayerMask.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;
class PlayerCharacterLogic;
class Transform;

// The hub's camera: orbits the character's follow point at a distance, turned and tilted by the camera
// axes, and pulled in when something lies between the point and the camera. It has no frame entry point:
// the input feeder moves it, so it holds its pose whenever the feeder's gates are closed.
class PlayerOrbitCamera : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerOrbitCamera>& c);
  void Awake() override;

  // Keeps the start distance and tilt within their limits (the settings' check when they are edited).
  void OnValidate();

  // Follows this character from now on, looking along its follow point's forward axis; the colliders
  // of its object and children never obstruct.
  void SetFollowCharacter(const Ref<PlayerCharacterLogic>& character);
  // One pose: turn, tilt, zoom, follow, then pull in to the nearest obstruction. rotationInput is
  // inverted in place where the settings say so.
  void UpdateWithInput(float deltaTime, float zoomInput, Vector3& rotationInput);

  // Settings.
  Vector2 followPointFraming{};  // along the camera's right (x) and up (y) axes
  float followingSharpness = 30.0f;
  float defaultDistance = 6.0f;
  float minDistance = 2.0f;
  float maxDistance = 10.0f;
  float distanceMovementSpeed = 10.0f;
  float distanceMovementSharpness = 10.0f;  // the return once nothing is in the way
  bool invertX = false;
  bool invertY = false;
  float defaultVerticalAngle = 20.0f;  // only checked against the limits; the tilt starts at 0
  float minVerticalAngle = -80.0f;
  float maxVerticalAngle = 80.0f;
  float rotationSpeed = 10.0f;  // replaced on every update by the input device's rate
  float rotationSharpness = 30.0f;
  float obstructionCheckRadius = 0.5f;
  LayerMask obstructionLayers = -1;
  float obstructionSharpness = 10000.0f;  // in effect at once
  std::vector<Ref<Collider>> ignoredColliders;

  // State.
  Ref<Transform> cameraTransform;
  Vector3 planarDirection{0.0f, 0.0f, 1.0f};
  Ref<PlayerCharacterLogic> followCharacter;
  float targetDistance = 0.0f;
  bool distanceIsObstructed = false;
  float currentDistance = 0.0f;
  float targetVerticalAngle = 0.0f;
  static constexpr int kMaxObstructions = 32;
  std::array<RaycastHit, kMaxObstructions> obstructions{};  // made once, reused by every cast
  int obstructionCount = 0;
  Vector3 currentFollowPosition{};
};

}  // namespace vg
