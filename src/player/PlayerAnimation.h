#pragma once

#include <string_view>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;
class CapsuleCollider;
class GameObject;
struct Vector3;

// The side-view player's animation driver: the animator's state integer, chosen every frame for the
// locomotion (idle, run, ladder, rope, free move, push) and after actions; the capsule's shape while
// jumping; the model's sideways offset while pushing or sliding down a wall; and the death flag that
// triggers, enemies and sequences test before they act on the player.
//
// Other parts of the game name some members differently; these are the same members:
//   toggledPose                    isDead
//   TurnToFace                     TurnRoutine (the model's turn, started by name as kTurnRoutine)
class PlayerAnimation : public MonoBehaviour, public Singleton<PlayerAnimation> {
 public:
  static void Reflect(ClassBuilder<PlayerAnimation>& c);
  void Awake() override;
  void Update() override;

  // The animator's parameters: the state integer, and the float that lifts the capsule in a jump.
  static constexpr std::string_view kStateParameter = "AnimStateParameter";
  static constexpr std::string_view kCapsuleLiftParameter = "CapsuleLiftParameter";

  bool isDead = false;           // set only by the player's death, never cleared in the scene
  Ref<Animator> animator;        // on the player object's first child, the model; taken on creation
  Ref<CapsuleCollider> capsule;  // the player's; taken on creation
  float capsuleLift = 0.0f;      // the last value read from kCapsuleLiftParameter
  int attackCombo = 0;           // 0, 1, 2 along the ground combo
  bool bossScene = false;        // the scene is a boss arena; set on creation
  int slideVariant = 0;          // 0: slide 71 next, 1: slide 77
  int frontHurtState = 18;       // 18 and 90 alternate
  int backHurtState = 50;        // 50 and 91 alternate

  // Boss scenes show the boss idle (1) until the boss is beaten; kind 5 keeps it for good.
  static constexpr int kBossKeepsIdle = 5;
  // The name TurnRoutine is started by, with the side to face (true: right).
  static constexpr char kTurnRoutine[] = "TurnRoutine";
  // Seconds the turn takes.
  static constexpr float kTurnSeconds = 0.5f;

  void SetState(int state);
  int State() const;
  void ReturnToIdle();
  bool IsMovingHorizontally() const;
  // The attack state: 11 in the air; on the ground the combo 20, 19, 21, or 73 and 70 with item 4.
  void PlayAttack();
  // 9 and 10 alternate; item 2 with the jump's flag shows item2State instead.
  void PlayJump(bool withVoice, int item2State);
  void PlayWallJump();
  void PlayCrouch();
  void PlayStand();
  void PlayFall();
  void PlayLand();
  void PlayWallSlide();
  void PlayFrozen();
  void PlayHang();
  void PlayRopeGrab();
  // reactionState 18 is a hit from the front (18 and 90 alternate), any other one from behind (50, 91).
  void PlayHurt(int reactionState);
  void ResumeRun();
  void StartSlide();
  void BackToIdle();
  // The fractional part of the normalized time of the current state on layer 0.
  float CurrentStateProgress() const;
  bool IdleAllowedByState() const;
  // Turns the model to face right or left in half a second; started by name with the side.
  Coroutine TurnRoutine(bool faceRight);

  // Shows or hides every renderer under the object, inactive children too (the ledge-climb figure's
  // swap with the model); allocates nothing.
  static void SetRenderersEnabled(const GameObject& object, bool enabled);

 private:
  // The frame's steps. Actions off: the idle fallback, the capsule and the walk-in; the frame ends there.
  void ActionsOffStep();
  void GroundLocomotion();
  void ClimbStates();
  void UpdateCapsule();
  void UpdateModelOffset();
  void SetCapsuleCenter(const Vector3& center);
};

}  // namespace vg
