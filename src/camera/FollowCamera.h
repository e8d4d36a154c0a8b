#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Transform;

// The side-view camera of every stage: it stands beside its target (normally the player) at a fixed
// depth, one unit to the target's right and at the target's height plus a height offset the look
// actions push up or down. The player, zones and scripted sequences steer it through its fields.
//
// Other parts of the game name some members differently; these are the same members:
//   baseHeightOffset      baseOffsetX (a height, not a side offset)
//   lookDown, lookUp      lookLeft, lookRight
//   lockHeight            altTracking, altFollow
//   spareLock             arenaLock, altFollowLocked
//   kPanToRoutine         TargetRoutine
// Of the player it reads PlayerController.isHanging as "attached" (held to what it grabbed) and
// PlayerAnimation.isDead as the "toggled pose" it yields in.
class FollowCamera : public MonoBehaviour, public Singleton<FollowCamera> {
 public:
  // The names PanTo and AfterPan are started by; every caller uses these.
  static constexpr char kPanToRoutine[] = "PanTo";
  static constexpr char kAfterPanRoutine[] = "AfterPan";
  static constexpr char kEndTransitionLaterRoutine[] = "EndTransitionLater";

  static void Reflect(ClassBuilder<FollowCamera>& c);
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  // Moves the distance toward newDistance over one second; a newBaseOffset above 0 replaces the base.
  // Stops every routine of the camera first (a pending pan back is cancelled).
  CoroutineHandle StartTransition(float newDistance, float newBaseOffset);

  // Starts the follow camera's PanTo by name; nothing without a camera or a destination.
  static void StartPan(const Ref<Transform>& destination);
  // Takes the camera off its target and carries it to destination, which it then follows (the player
  // instead when the destination is destroyed on the way).
  Coroutine PanTo(Ref<Transform> destination);
  // After a pan in stage 3: the respawn on returning to the player in room 4, the pan back from the
  // encounter enemy.
  Coroutine AfterPan();
  Coroutine EndTransitionLater();

  // The camera moves only while set; the player's death and scripted sequences clear it.
  bool followEnabled = true;
  Ref<Transform> cameraTransform;  // taken on waking
  Ref<Transform> target;           // empty while a pan is under way
  // The camera stands at z = -distance in front of the player plane.
  float distance = 7.0f;
  float heightOffset = 2.0f;      // current height above the target
  float baseHeightOffset = 2.0f;  // where heightOffset returns to; copied from it on waking
  bool frozen = false;            // eases toward the target slowly while set
  float unfrozenTime = 0.0f;      // seconds since frozen was cleared
  bool lockHeight = false;        // follow along x only
  bool spareLock = false;         // kept for the callers; nothing here reads it
  Vector3 lastPosition;
  Vector3 goalPosition;
  bool lookDown = false;
  bool lookUp = false;
  bool panPending = false;
  Vector3 panPosition;
  Ref<Transform> panTarget;
  bool transitionActive = false;
  float transitionTargetDistance = 0.0f;
  float transitionStartTime = 0.0f;
  float transitionEndTime = 0.0f;
  float transitionStartDistance = 0.0f;

 private:
  bool m_tracedFrozen = false;  // the last frozen state noted in the run trace
};

}  // namespace vg
