#include "player/SlipperyCharacterController.h"

#include "dialogue/DialogueSequencer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerAnimation.h"
#include "services/GameInputActions.h"

namespace vg {

namespace {

// An axis beyond this moves the character; only an axis at exactly 0 brakes it, so a stick resting
// between the two keeps its speed.
constexpr float kMoveThreshold = 0.1f;
// Braking below this speed stops the character.
constexpr float kStopSpeed = 0.1f;

}  // namespace

void ControllerMoveSettings::Reflect(ClassBuilder<ControllerMoveSettings>& c) {
  c.Field("maxSpeed", &ControllerMoveSettings::maxSpeed);
  c.Field("rotationSpeed", &ControllerMoveSettings::rotationSpeed);
  c.Field("jumpVelocity", &ControllerMoveSettings::jumpVelocity);
  c.Field("normalAcceleration", &ControllerMoveSettings::normalAcceleration);
  c.Field("normalDeceleration", &ControllerMoveSettings::normalDeceleration);
  c.Field("slipperyAcceleration", &ControllerMoveSettings::slipperyAcceleration);
  c.Field("slipperyDeceleration", &ControllerMoveSettings::slipperyDeceleration);
  c.Field("airMoveControl", &ControllerMoveSettings::airMoveControl);
  c.Field("airTurnControl", &ControllerMoveSettings::airTurnControl);
}

void ControllerPhysicsSettings::Reflect(ClassBuilder<ControllerPhysicsSettings>& c) {
  c.Field("gravity", &ControllerPhysicsSettings::gravity);
  c.Field("physicsMode", &ControllerPhysicsSettings::physicsMode);
  c.Field("groundDistance", &ControllerPhysicsSettings::groundDistance);
  c.Field("groundLayers", &ControllerPhysicsSettings::groundLayers);
  c.Field("configureRigidbody", &ControllerPhysicsSettings::configureRigidbody);
}

void ControllerAxisNames::Reflect(ClassBuilder<ControllerAxisNames>& c) {
  c.Field("verticalAxis", &ControllerAxisNames::verticalAxis);
  c.Field("horizontalAxis", &ControllerAxisNames::horizontalAxis);
}

void SlipperyCharacterController::Reflect(ClassBuilder<SlipperyCharacterController>& c) {
  c.Field("moveSettings", &SlipperyCharacterController::moveSettings);
  c.Field("physicsSettings", &SlipperyCharacterController::physicsSettings);
  c.Field("axisNames", &SlipperyCharacterController::axisNames);
  c.Field("cachedTransform", &SlipperyCharacterController::cachedTransform);
  c.Field("body", &SlipperyCharacterController::body);
  c.Field("verticalInput", &SlipperyCharacterController::verticalInput);
  c.Field("horizontalInput", &SlipperyCharacterController::horizontalInput);
  c.Field("acceleration", &SlipperyCharacterController::acceleration);
  c.Field("deceleration", &SlipperyCharacterController::deceleration);
  c.Field("moveDirection", &SlipperyCharacterController::moveDirection);
  c.Field("velocity", &SlipperyCharacterController::velocity);
  c.Field("isMoving", &SlipperyCharacterController::isMoving);
  c.Field("animator", &SlipperyCharacterController::animator);
  c.Method("ApplyPhysicsMode", &SlipperyCharacterController::ApplyPhysicsMode);
  c.Method("ConfigureRigidbody", &SlipperyCharacterController::ConfigureRigidbody);
}

void SlipperyCharacterController::Awake() {
  cachedTransform = transform();
  body = GetComponent<Rigidbody>();
  verticalInput = 0.0f;
  horizontalInput = 0.0f;
  ApplyPhysicsMode();
  if (physicsSettings.configureRigidbody) ConfigureRigidbody();
  animator = transform().GetChild(0)->GetComponent<Animator>();
}

void SlipperyCharacterController::ApplyPhysicsMode() {
  switch (physicsSettings.physicsMode) {
    case ControllerPhysicsSettings::kNormalMode:
      acceleration = moveSettings.normalAcceleration;
      deceleration = moveSettings.normalDeceleration;
      break;
    case ControllerPhysicsSettings::kSlipperyMode:
      acceleration = moveSettings.slipperyAcceleration;
      deceleration = moveSettings.slipperyDeceleration;
      break;
    default:
      break;
  }
}

void SlipperyCharacterController::ConfigureRigidbody() {
  body->SetUseGravity(false);
  body->SetIsKinematic(false);
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
}

bool SlipperyCharacterController::IsGrounded() const {
  return Physics::Raycast(cachedTransform->position(), Vector3::down(), physicsSettings.groundDistance,
                          physicsSettings.groundLayers);
}

void SlipperyCharacterController::Update() {
  verticalInput = input::Input::GetAxisRaw(axisNames.verticalAxis);
  horizontalInput = input::Input::GetAxisRaw(axisNames.horizontalAxis);
  moveDirection = Vector3(horizontalInput, 0.0f, verticalInput);
  const bool grounded = IsGrounded();

  if ((horizontalInput != 0.0f || verticalInput != 0.0f) && (grounded || moveSettings.airTurnControl)) {
    // The factor is clamped to 1: at the default rate the body faces the input within one frame.
    cachedTransform->SetRotation(Quaternion::Slerp(cachedTransform->rotation(),
                                                   Quaternion::LookRotation(moveDirection),
                                                   Time::deltaTime() * moveSettings.rotationSpeed));
  }

  if (grounded) {
    // The jump action's default key, read directly: the actions' names are no engine key names.
    const input::KeyCode jumpKey = input::KeyCodesOf(GameInputActions::kDefaultJumpKey).first;
    if (input::Input::GetKeyDown(jumpKey) && !DialogueSequencer::instance->dialogueOpen) {
      velocity.y = moveSettings.jumpVelocity;
    }
  } else {
    // Per frame, not per second, as the controller has always fallen.
    velocity.y -= physicsSettings.gravity;
  }

  isMoving = Mathf::Abs(horizontalInput) > kMoveThreshold || Mathf::Abs(verticalInput) > kMoveThreshold;
  animator->SetInteger(PlayerAnimation::kStateParameter,
                       !grounded ? kAirState : (isMoving ? kMoveState : kIdleState));
}

void SlipperyCharacterController::FixedUpdate() {
  const float deltaTime = Time::fixedDeltaTime();
  const bool grounded = IsGrounded();
  Steer(velocity.z, verticalInput, grounded, deltaTime);
  Steer(velocity.x, horizontalInput, grounded, deltaTime);
  body->MovePosition(body->position() + velocity * deltaTime);
}

void SlipperyCharacterController::Steer(float& component, float input, bool grounded, float deltaTime) const {
  if (Mathf::Abs(input) > kMoveThreshold && (grounded || moveSettings.airMoveControl)) {
    // One step's gain may pass the maximum before the speed is set back to it.
    if (Mathf::Abs(component) <= moveSettings.maxSpeed) {
      component += deltaTime * acceleration * input;
    } else {
      component = moveSettings.maxSpeed * input;
    }
  } else if (input == 0.0f && grounded) {
    if (component > kStopSpeed) {
      component -= deltaTime * deceleration;
    } else if (component < -kStopSpeed) {
      component += deltaTime * deceleration;
    } else {
      component = 0.0f;
    }
  }
}

}  // namespace vg
