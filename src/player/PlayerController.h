#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/LayerMask.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class CapsuleCollider;
class Collider;
class Collision;
class GameObject;
class GameInputActions;
class InteractionPromptController;
class PhysicMaterial;
class PlayerSoundSet;
class Rigidbody;
class Transform;
struct RaycastHit;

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
//   IsWallSliding, WallOnRight     IsTurning, TurnDirection (read by the wall hint zone)
//   moveStateA, moveStateB         none yet (two flags a movement action sets and clears together,
//                                    read by the enemies' detection; no field here is set that way)
class PlayerController : public MonoBehaviour, public Singleton<PlayerController> {
 public:
  static void Reflect(ClassBuilder<PlayerController>& c);
  void Awake() override;
  // The scene's player's transform; none without a player.
  static Ref<Transform> InstanceTransform();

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

  // The names other code starts the knock-back and the hurt recovery by, and invokes EndPush by.
  static constexpr char kKnockBackRoutine[] = "PlayerControllerRoutineA";
  static constexpr char kHurtEndRoutine[] = "PlayerControllerRoutineD";
  static constexpr char kEndPushMethod[] = "EndPush";
  // The two movement profiles, chosen by name.
  static constexpr std::string_view kNormalProfile = "Normal";
  static constexpr std::string_view kSlipperyProfile = "Slippery";
  // An acceleration about this low is the slippery profile's: the idle and the router's slide read it.
  static constexpr float kSlipperyAcceleration = 10.0f;
  // At or below this time scale the game counts as paused.
  static constexpr float kPausedTimeScale = 0.01f;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  // The first frame's motion reset without its scene set-up.
  void ResetMotionState();
  // Running along the ground, facing and inputIdle; input is the horizontal action, -1 to 1.
  void Move(float input);
  // Ground, air, wall, ladder and rope jumps. Called again before the next frame update, it sustains the
  // jump (the vertical velocity is set to force again); one call per press starts one jump.
  void Jump(float force, bool withSound);
  void Crouch();
  void StandUp();
  void StandUpIfFlagged();
  // Moves the capsule's centre sideways by dx; 0 puts it back in the middle.
  void ShiftCapsuleCenterX(float dx);
  bool IsGroundBelow() const;
  bool IsGroundBelowFar() const;
  // The normal or the slippery profile; any other name changes nothing.
  void SetMovementProfile(std::string_view name);
  // A running force of 10 toward the input's side; returns the input's magnitude.
  float Nudge(float input);
  // The follow camera's height lock from a ceiling within 3 units above the player.
  void CheckCameraHeadroom();

  bool HasSurfaceContact() const { return surfaceContact; }
  bool IsCrouched() const { return isCrouched; }
  bool IsWallSliding() const { return isWallSliding; }
  bool WallOnRight() const { return wallOnRight; }

  void ApplyExtraGravity();
  void ShapeVelocity();
  void ProbeGround();
  void Land(const RaycastHit& hit);
  void CheckFallStart();
  void CacheColliderSize();
  // The middle of the capsule bounds' bottom and top faces.
  Vector3 BottomCenter() const;
  Vector3 TopCenter() const;

  // Hits, freezing, pushes and interaction.
  // 50 when the source is behind the player, 18 when in front (or level with it).
  int HitReactionState(const Ref<Transform>& source) const;
  // Ends every mode the player is in, makes it hurt and passes the damage on; nothing without control.
  void ApplyHit(float damage, int reactionState);
  // The usual hit of one point from what the player touched, only while it can take damage.
  void ContactHit(Transform& source);
  void SetFrozen(bool frozen);
  void EndInteraction();
  void EndPush();
  void PushAwayFromBoss();
  void ApplyPushForce();
  // The knock-back away from the facing side: 0.25 s when strong is non-zero, else 0.1 s.
  Coroutine PlayerControllerRoutineA(int strong);
  // Moves target from `from` to `to` over duration, in world space or locally.
  Coroutine PlayerControllerRoutineB(Ref<Transform> target, Vector3 from, Vector3 to, float duration,
                                     bool worldSpace);
  // The hurt state's end: hurt off at once, hittable again 2.1 s later.
  Coroutine PlayerControllerRoutineD();
  // The interaction cooldown.
  Coroutine PlayerControllerRoutineE();
  // Crouching refused for a moment after a crouched landing.
  Coroutine PlayerControllerRoutineF();

  // What the capsule touches: platforms, pushables, hazards, enemies, springs, pickups and the level's
  // zones. For now they do nothing; they come with the contact reactions.
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  // A push off the edge of k, on which the player rests while its ground probe found no ground.
  void SlideOffEdge(const Collider& k);

  // Walls, ledges, ladders, ropes, free move and pushables: the probes that enter those modes and the
  // steps that run them.
  void ProbePushable();
  void ProbeWall();
  void StartWallSlide(bool onRight);
  void UpdateLedge();
  void LetGoLedge();
  void UpdateLadder();
  void ApplyClimbVelocity();
  void LeaveRope();
  void UpdateFreeMoveToggle();
  // Invoked by name a moment after letting go of a ledge.
  void EnableLedgeCollider();
  bool IsHighAboveGround() const;
  void ClearZoneFlags();
  // The free-move mode's kinematic move and its two input reads, as separate steps.
  void MoveFree();
  void ReadFreeMoveX();
  void ReadFreeMoveY();
  // The step into the background plane: mode 0 the ladder, 1 free move. Started by name.
  Coroutine PlayerControllerRoutineC(int mode);
  static constexpr char kClimbRoutine[] = "PlayerControllerRoutineC";
  static constexpr char kEnableLedgeColliderMethod[] = "EnableLedgeCollider";

 private:
  bool Assembled() const;
  static const GameInputActions* Input();
  // The frame update's gravity step; false when the whole update ends there.
  bool ExtraGravityStep();
  void VelocityStep();
  void BodyStep();
  // The physics step's probes, run while the game is neither paused nor the player dead.
  void PhysicsSteps();
  // inputIdle and the facing from a running input.
  void NoteInput(float input);
  void TakeOff(bool withSound);
  // A wall, ladder or rope jump to the left or right.
  void Kick(bool left);
  // One of the ground probe's two rays: true when it counts, with the hit.
  bool GroundRay(const Vector3& origin, float reach, RaycastHit& hit) const;
  bool NeverGround(const RaycastHit& hit) const;
  bool LineToGround(const Vector3& from, float down) const;
  void LandingResets();
  // Back to the play plane (z = 0) over 0.1 s when the player stands off it.
  void ReturnToPlane();
  void StopWallSlideLoop() const;
  static void FreezeCamera(bool frozen);
  // The side probes' origin: the middle of the capsule's bounds.
  Vector3 ProbeOrigin() const;
  // The hang's two choices: drop (attack) or climb up (jump).
  void HangStep();
  int ClimbVisualState() const;
  void EnterLadder();
  // Notes the modes entered and left since the last call in the run trace.
  void TraceModes();

  bool started = false;  // Start has run, so an enable resets the motion
  Ref<PlayerSoundSet> m_sounds;
  unsigned m_tracedModes = 0;  // the modes last noted, one bit each
};

}  // namespace vg
