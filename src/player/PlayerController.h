#pragma once

#include <array>
#include <vector>

#include "platform/core/LayerMask.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class CapsuleCollider;
class Collider;
class GameObject;
class InteractionPromptController;
class PhysicMaterial;
class Rigidbody;
class Transform;

// The side-view player's movement: its rigidbody and capsule, and the movement flags nearly every other
// subsystem reads. Fields are in the order the scenes and prefabs know them; "setting" marks a value
// the scene stores.
//
// Other parts of the game name some members differently; these are the same members:
//   canAttach, attachTarget        ladderAvailable, ladderTransform (set by the ladder zone)
//   onAttachTarget                 isOnLadder
//   isAttached                     isHanging (the ledge grab that freezes the follow camera)
//   useSpotActive, useSpotPrompt   freeMoveAvailable, freeMovePrompt (set by the free-move zone)
//   pullActive, pullDirection,     externalForceActive, externalForceDirection, externalForce
//     pullForce                      (the boss's steady pull)
//   bossFinishArmed                bossCatchArmed
//   bossFinishActive               movementBlocked (no running force while set)
//   PushBackRoutine                PlayerControllerRoutineA (the knock-back, started by name)
//   PlayerHurtEndRoutineName       PlayerControllerRoutineD (the hurt recovery, started by name)
//   PushEndMethodName              EndPush
//   moveStateA, moveStateB         none yet (two flags a movement action sets and clears together,
//                                    read by the enemies' detection; no field here is set that way)
class PlayerController : public MonoBehaviour, public Singleton<PlayerController> {
 public:
  static void Reflect(ClassBuilder<PlayerController>& c);
  void Awake() override;

  Ref<Transform> cachedTransform;  // taken on creation
  Ref<CapsuleCollider> capsule;    // taken on creation
  Ref<Rigidbody> body;             // taken on creation
  // setting: the animated figure shown in the model's place during a ledge climb-up
  Ref<GameObject> climbVisual;
  float moveAcceleration = 35.0f;  // setting; the movement profiles write it
  float pushAcceleration = 2.5f;   // setting
  float maxRunSpeed = 15.0f;       // setting
  float groundBrake = 0.9f;        // setting; along-ground factor per frame without input
  float stopSpeed = 5.0f;          // setting; below it, without input, the run stops
  float velocityDamping = 0.98f;   // setting; both profiles set 1
  float maxSlopeAngle = 35.0f;     // setting; degrees
  bool inCameraHoldZone = false;
  bool movementBlocked = false;
  bool bossCatchArmed = false;
  bool isOnLadder = false;
  bool isOnRope = false;
  bool isHanging = false;
  bool ledgeOnRight = false;
  Ref<Collider> ledgeCollider;
  bool hangSettled = false;
  bool isFalling = false;
  bool groundTouched = false;
  bool canClimbUp = false;
  bool ladderAvailable = false;
  Ref<Transform> ladderTransform;
  float climbSpeed = 5.0f;  // setting
  float climbVelocity = 0.0f;
  bool pushActive = false;
  Vector3 pushDirection = Vector3::zero();
  float pushForce = 0.0f;
  float jumpVelocity = 9.0f;
  bool canDoubleJump = true;
  bool wallChecksEnabled = true;  // setting
  bool canWallSlide = true;
  float wallJumpSpeed = 15.0f;  // setting
  bool jumpedOffRightWall = false;
  bool jumpedOffLeftWall = false;
  bool hitCeiling = false;
  bool isJumping = false;
  bool isDoubleJumping = false;
  bool inLowJumpZone = false;
  bool springLaunched = false;
  bool surfaceContact = false;  // the player stands on ground
  bool isCrouched = false;
  bool standUpPending = false;
  Vector3 groundTangent = Vector3(1.0f, 0.0f, 0.0f);
  LayerMask groundMask = 0x1000;  // setting: layer 12, the level's ground
  bool jumpActive = false;
  bool jumpRequested = false;
  bool jumpAnimFlag = true;
  bool isWallSliding = false;
  bool wallOnRight = false;
  float inputIdle = 0.0f;
  bool facingRight = true;
  float colliderHeight = 0.0f;
  float colliderWidth = 0.0f;
  bool isHurt = false;
  bool isFrozen = false;
  bool isPushing = false;
  bool externalForceActive = false;
  Vector3 externalForceDirection = Vector3::zero();
  float externalForce = 200.0f;
  // setting: 0 the capsule's own material, 1 the one inside material-swap zones
  std::vector<Ref<PhysicMaterial>> physicMaterials;
  bool iceScene = false;
  bool freeMoveActive = false;
  bool freeMoveAvailable = false;
  float freeMoveSpeedX = 2.0f;  // setting
  float freeMoveSpeedY = 2.0f;  // setting
  // Set by the zone triggers by kind; in free-move mode 0 blocks up, 1 down, 2 left, 3 right.
  std::array<bool, 4> zoneFlags{};
  float freeMoveInputX = 0.0f;
  float freeMoveInputY = 0.0f;
  float hurtTimer = 0.0f;
  bool isInteracting = false;
  bool canInteract = true;
  bool canCrouch = true;
  bool noPushableRight = false;
  bool noPushableLeft = false;
  Ref<InteractionPromptController> freeMovePrompt;

  bool HasSurfaceContact() const { return surfaceContact; }
  bool IsCrouched() const { return isCrouched; }
  bool IsWallSliding() const { return isWallSliding; }
  bool WallOnRight() const { return wallOnRight; }

  // Moves the capsule's centre sideways by dx; 0 puts it back in the middle.
  void ShiftCapsuleCenterX(float dx);

  // A hit on the player. For now it does nothing; the damage and the reaction come with the hit states.
  void ApplyHit(float damage, int reactionState);
  // For now only the flag; the freeze's pose and effects come with the hit states.
  void SetFrozen(bool frozen);
};

}  // namespace vg
