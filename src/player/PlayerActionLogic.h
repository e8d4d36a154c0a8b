#pragma once

#include <span>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;
class Collider;
class Transform;
class WeaponTrail;

// The side-view player's actions: input turned into attacks, energy drawing, equipment use, interactions
// and jump requests, and the model turned toward the facing. Its switch `actionsEnabled` is how
// cutscenes, dialogue, bosses and menus stop and resume the player. Fields are in the order the scenes
// know them; "setting" marks a value the scene stores.
//
// Other parts of the game name some members differently; these are the same members:
//   autoMove, autoMoveDirection    walkIn, walkInDirection
//   bossHeld                       bossHold
//   handleInReach, handleAnimator  interactAvailable, interactTarget
//   isHolding                      isDrawingEnergy
//   DropHeldObject                 StopEnergyDraw
//   presentingItem                 isHoldingObject
//   presentedItem                  heldObject
//   itemInUse                      holdingItemUse (cleared by a hit)
//   pivot, pivotRotation           model, modelTargetRotation
//   tutorialStep                   scriptedMode (0 none, 1 or 2)
//   equipmentTutorialShown         canDrawEnergy
class PlayerActionLogic : public MonoBehaviour, public Singleton<PlayerActionLogic> {
 public:
  static void Reflect(ClassBuilder<PlayerActionLogic>& c);
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  static constexpr int kOverlapSlots = 10;
  // The players' own layer, which does not collide with itself.
  static constexpr int kPlayerLayer = 8;
  static constexpr float kAttackSeconds = 0.25f;
  static constexpr float kInteractionWalkSeconds = 0.25f;
  static constexpr float kSlideSpeed = 10.0f;
  // Seconds in a stuck state before the watchdog gives the player back.
  static constexpr float kStuckSeconds = 3.0f;
  // |moveX| from which the player runs.
  static constexpr float kRunInput = 0.8f;
  // Energy sources: colliders on layer 14 within this radius, drawn from at these rates a second (the
  // faster one with a weapon model other than the first shown).
  static constexpr int kEnergySourceMask = 0x4000;
  static constexpr float kDrawRadius = 6.0f;
  static constexpr float kDrawRate = 30.0f;
  static constexpr float kUpgradedDrawRate = 45.0f;
  // Energy a use of item 0 costs, item 1 drains a second, and the boost jump of item 2 costs.
  static constexpr float kItem0Cost = 25.0f;
  static constexpr float kItem1Drain = 10.0f;
  static constexpr float kBoostCost = 20.0f;
  static constexpr float kBoostJumpForce = 18.0f;

  bool actionsEnabled = false;     // off until the scene start or a sequence gives the player its actions
  Ref<Transform> cachedTransform;  // taken on creation
  float modelTurnSpeed = 1000.0f;  // degrees per second
  // The local rotation the model turns toward. It starts as the identity rather than all zeros: a zero
  // quaternion is no rotation, and turning toward it before the first facing would be undefined.
  Quaternion modelTargetRotation = Quaternion::identity();
  float modelYawOffset = 0.0f;  // setting
  Ref<Transform> model;         // the player object's first child, taken on creation
  bool isAttacking = false;
  bool hitWindowOpen = false;            // one swing lets one hit through
  std::vector<Ref<WeaponTrail>> trails;  // setting
  Ref<Transform> foundSource;
  Ref<Transform> energySource;
  bool isDrawingEnergy = false;
  bool holdingItemUse = false;
  Ref<Transform> holdAnchor;  // setting: the parent a held object gets
  bool isHoldingObject = false;
  Ref<Transform> heldObject;
  // While set the player walks in from the spawn point by itself.
  bool walkIn = false;
  Vector3 walkInDirection = Vector3(1.0f, 0.0f, 0.0f);
  bool bossHold = false;
  int scriptedMode = 0;  // 0 none, 1 or 2 the scripted equipment exercises
  bool canDrawEnergy = false;
  bool interactAvailable = false;
  Ref<Animator> interactTarget;
  bool jumpPending = false;
  float jumpForce = 0.0f;
  bool platformHold = false;
  CoroutineHandle attackRoutine;  // a handle to a running routine, so not a stored field
  bool sourceDropEnabled = false;
  bool airAttackAvailable = true;
  int lastUseState = 26;
  std::vector<Ref<Collider>> overlapResults = std::vector<Ref<Collider>>(kOverlapSlots);
  float idleTimer = 0.0f;

  void SetActionsEnabled(bool enabled);
  bool ActionsEnabled() const { return actionsEnabled; }
  // Every weapon trail shown or hidden; missing entries are skipped.
  void SetTrailsActive(bool active);
  // Ends a running energy draw: the source's look back, the loop and both draw effects off.
  void StopEnergyDraw();
  // The transform of the buffer's first collider; none when that slot is empty.
  static Ref<Transform> FirstFound(std::span<const Ref<Collider>> buffer);
  // true holds the player for the boss; false lets go and, for the bosses that count the hold, restarts it.
  void SetBossHold(bool hold);
  bool CanReturnToIdle() const;
  // Starts an attack without the checks of a pressed attack, beside any running one.
  void StartAttack();
  bool DrawInputAllowed() const;
  Coroutine AttackRoutine();
  Coroutine MoveRoutine(Ref<Transform> target, Vector3 from, Vector3 to, float duration);

 private:
  // The frame's steps; each returns false when the frame's update ends there.
  void Watchdog();
  bool FrameActions();
  bool RequestJump();
  void SlideOnCrouch();
  void LookAhead();
  bool Attack();
  void Interact();
  void RunStep();
  void FollowerEffect(bool grounded);
  void SlideStep();
  void UpdateFacingTarget();
  void TurnModel();

  // Energy drawing and equipment use.
  // The exercises that run while control is off: 1 a use of item 0 at full energy, 2 a draw to full.
  void RunScriptedMode();
  void ScriptedUse();
  void ScriptedDraw();
  // r: the energy ratio taken once before this frame's draw and use.
  void DrawEnergy(float r);
  // The overlap query into overlapResults, a stale buffer cleared; foundSource from it. The count.
  int FindSource();
  // The first frame of a draw: the source shows its drawing look and the loop starts.
  void BeginDraw(const Ref<Transform>& source, bool startClip);
  // One frame's gain at `rate`, the bar showing r, and both effects on.
  void DrawFrame(float rate, float r);
  // The source's idle look back, when it is still there.
  static void RestoreLook(const Ref<Transform>& source);
  void HideDrawEffects();
  void StopHoldLoop();
  void UseEquipment(float r);
  void UseItem0();
  void UseItem1(float r);
  // Items 3 and 4: the use switches them on and off, at no cost.
  void ToggleItem(int type, float needed);
  // Item 2's jump; false when the press falls back to the normal jump.
  bool BoostJump();
};

}  // namespace vg
