#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace vg {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What OnControllerColliderHit receives for one collider touched by CharacterController::Move.
class ControllerColliderHit {
 public:
  Ref<CharacterController> controller;
  Ref<Collider> collider;
  Vector3 point{};
  Vector3 normal{};
  Vector3 moveDirection{};
  float moveLength = 0.0f;

  Ref<GameObject> gameObject() const;
  Ref<Transform> transform() const;
  Ref<Rigidbody> rigidbody() const;
};

}  // namespace vg
