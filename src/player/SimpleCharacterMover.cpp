#include "player/SimpleCharacterMover.h"

#include <fmt/format.h>

#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/core/RunTrace.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/Physics.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "services/GameTags.h"

namespace vg {

void SimpleCharacterMover::Reflect(ClassBuilder<SimpleCharacterMover>& c) {
  c.Field("cachedTransform", &SimpleCharacterMover::cachedTransform);
  c.Field("animator", &SimpleCharacterMover::animator);
  c.Field("characterController", &SimpleCharacterMover::characterController);
  c.Field("gravity", &SimpleCharacterMover::gravity);
  c.Field("lastHop", &SimpleCharacterMover::lastHop);
  c.Field("moveDirection", &SimpleCharacterMover::moveDirection);
  c.Field("speed", &SimpleCharacterMover::speed);
  c.Field("turning", &SimpleCharacterMover::turning);
  c.Field("active", &SimpleCharacterMover::active);
}

void SimpleCharacterMover::Start() {
  cachedTransform = Ref<Transform>(&transform());
  animator = transform().GetChild(0)->GetComponent<Animator>();
  characterController = GetComponent<CharacterController>();
  moveDirection = Vector3(1.0f, 0.0f, 0.0f);
  const Ref<Collider> own = characterController;
  for (const Ref<Collider>& part : PlayerController::instance->GetComponentsInChildren<Collider>())
    Physics::IgnoreCollision(own, part);
}

void SimpleCharacterMover::SetState(int state) { animator->SetInteger(PlayerAnimation::kStateParameter, state); }

void SimpleCharacterMover::Update() {
  if (!active) {
    SetState(kStateIdle);
    return;
  }
  if (characterController->isGrounded()) {
    turning = false;
    SetState(kStateWalk);
  } else if (!turning) {
    SetState(lastHop == kLowHop ? kStateLowHop : kStateHop);
  }
  const float dt = Time::deltaTime();
  // Also on the ground: the controller's collision holds it up.
  moveDirection.y -= dt * gravity;
  characterController->Move(moveDirection * speed * dt);
}

void SimpleCharacterMover::OnControllerColliderHit(const ControllerColliderHit& hit) {
  if (!hit.collider || !hit.collider->CompareTag(kWallSlideTag)) return;
  turning = true;
  float yaw;
  if (moveDirection.x > 0.0f) {
    moveDirection.x = -moveDirection.x;
    SetState(kStateTurnLeft);
    yaw = -90.0f;
  } else {
    moveDirection.x = Mathf::Abs(moveDirection.x);
    SetState(kStateTurnRight);
    yaw = 90.0f;
  }
  cachedTransform->SetEulerAngles(Vector3(0.0f, yaw, 0.0f));
  lastHop = moveDirection.y = kTurnHop;
  RunTrace::Note("walker", fmt::format("{} turns {} at {}", gameObject().name(), yaw < 0.0f ? "left" : "right",
                                       hit.collider->gameObject().name()));
}

void SimpleCharacterMover::OnTriggerEnter(Collider& other) {
  const std::string& name = other.gameObject().name();
  if (name == kHighHopName) {
    lastHop = moveDirection.y = kHighHop;
  } else if (name == kJumpTag) {
    lastHop = moveDirection.y = kLowHop;
  }
}

}  // namespace vg
