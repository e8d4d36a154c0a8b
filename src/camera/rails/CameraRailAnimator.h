#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class Camera;
class CameraRailPath;
class Transform;

// The handlers of the animator's events, by what they receive.
using CameraRailAnimatorHandler1 = std::function<void(const std::string&)>;
using CameraRailAnimatorHandler2 = std::function<void()>;
using CameraRailAnimatorHandler3 = std::function<void()>;
using CameraRailAnimatorHandler4 = std::function<void()>;
using CameraRailAnimatorHandler5 = std::function<void()>;
using CameraRailAnimatorHandler6 = std::function<void()>;
using CameraRailAnimatorHandler7 = std::function<void(int)>;
using CameraRailAnimatorHandler8 = std::function<void()>;
using CameraRailAnimatorHandler9 = std::function<void()>;

// Moves an object (normally a camera) along the rail on its own object. The playback position is a
// percentage of the rail's length, 0 to 1, advanced each frame by frame time / duration, where the
// duration follows from the keyed speed. The object is placed at the percentage reached in the previous
// frame: a camera in LateUpdate (after everything else moved), any other object in Update.
//
//   animationMode     0 once  1 loop  2 once reversed  3 loop reversed  4 ping-pong  5 still (not moved)
//   orientationMode   0 keyed  1 look at lookTarget  2 mouse look  3 follow the rail  4 follow backward
//                     5 look from ahead toward lookTarget  6 none  7 fixedDirection  8 own rotation
//
// A finished rail (percentage 1) with a next rail hands over to the next rail's animator. A rail that
// continues into this one clears playOnStart, so only the first rail of a chain starts by itself.
//
// Files: CameraRailAnimator.cpp life cycle, settings and reflection; CameraRailAnimatorPlayback.cpp play,
// stop, seek and advance; CameraRailAnimatorFrame.cpp the frame steps, list keys and handover;
// CameraRailAnimatorOrientation.cpp the orientation modes.
class CameraRailAnimator : public MonoBehaviour {
 public:
  enum AnimationMode : int {
    kOnce = 0,
    kLoop = 1,
    kOnceReversed = 2,
    kLoopReversed = 3,
    kPingPong = 4,
    kStill = 5,
  };
  enum OrientationMode : int {
    kKeyed = 0,
    kLookAtTarget = 1,
    kMouseLook = 2,
    kFollowRail = 3,
    kFollowRailBackward = 4,
    kLookFromAhead = 5,
    kNoTurn = 6,
    kFixedDirection = 7,
    kOwnRotation = 8,
  };
  // Refinement passes of the nearest-percentage search in orientation mode 5.
  static constexpr int kNearestPasses = 4;
  // A step longer than this between two control-point checks is a wrap: nothing in between was passed.
  static constexpr float kControlPointJump = 0.999f;
  // The kind of the animator's trace notes.
  static constexpr std::string_view kTraceKind = "rail";

  static void Reflect(ClassBuilder<CameraRailAnimator>& c);

  // --- settings and queries (CameraRailAnimator.cpp) ---
  virtual float GetSpeed();
  // Warns when the rail's speed keys override the value, and stores it anyway.
  virtual void SetSpeed(float value);
  virtual float GetDuration();
  // Warns outside the still mode, where the duration follows from the speed, and stores it anyway.
  virtual void SetDuration(float value);
  virtual float GetElapsedTime();

  // --- playback (CameraRailAnimatorPlayback.cpp) ---
  virtual void Play();
  virtual void Stop();
  virtual void Pause();
  // Places the object at once, even while stopped. Raises no event of its own; list keys between the old
  // and the new place still act.
  virtual void Seek(float value);
  virtual bool IsPlaying();
  virtual float GetPercentage();
  virtual bool IsDirectionPositive();
  virtual void Reverse();

  // --- settings and queries (CameraRailAnimator.cpp) ---
  virtual Ref<CameraRailPath> GetPath();
  virtual bool GetUnnormalisedTiming();
  virtual void SetUnnormalisedTiming(bool value);
  virtual int GetOrientationMode();

  // --- orientation (CameraRailAnimatorOrientation.cpp) ---
  virtual void SetOrientationMode(int mode);
  virtual Quaternion GetOrientation(int mode, float p, bool normalised);
  virtual Quaternion GetAnimationRotation(float p, bool normalised);

  // --- settings and queries (CameraRailAnimator.cpp) ---
  virtual bool UsesCamera();
  virtual bool IsPreviewing();
  virtual void SetPreviewing(bool value);

  // --- life cycle (CameraRailAnimator.cpp) ---
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // --- frame steps (CameraRailAnimatorFrame.cpp) ---
  void Update() override;
  void LateUpdate() override;

  // --- life cycle (CameraRailAnimator.cpp) ---
  // Subscribe again: Start calls the first, so lists a rail made after this enable are reached; nothing
  // calls the second. Subscribing twice is harmless.
  virtual void OnRailReady();
  virtual void OnRailChanged();

  // --- frame steps (CameraRailAnimatorFrame.cpp) ---
  virtual void SwitchToNextPath();
  virtual void UpdateAnimation();
  virtual void CheckControlPointsPassed();

  // --- playback (CameraRailAnimatorPlayback.cpp) ---
  virtual void AdvanceStep();
  virtual void Advance(bool move);

  // --- orientation (CameraRailAnimatorOrientation.cpp) ---
  virtual Quaternion GetMouseLookRotation();

  // --- frame steps (CameraRailAnimatorFrame.cpp) ---
  virtual void CheckListKeys();

  // --- playback (CameraRailAnimatorPlayback.cpp) ---
  virtual bool IsReversed();

  // --- life cycle (CameraRailAnimator.cpp) ---
  // Takes its handlers out before adding them, so they are on each list once.
  virtual void SubscribeToLists();
  virtual void OnDelayReached(float seconds);
  virtual void OnListEvent(const std::string& eventName);

  // Takes the list handlers out: a later enable adds them once again.
  void OnDisable() override;

  float minimumSpeed = 0.01f;
  Ref<Transform> lookTarget;
  Ref<CameraRailPath> path;
  bool playOnStart = true;
  Ref<Transform> animatedObject;
  Ref<Camera> animatedCamera;
  bool isCamera = true;
  bool isPlaying = false;
  int animationMode = kOnce;
  int orientationMode = kKeyed;
  bool smoothOrientationChange = false;
  float orientationBlendTime = 0.3f;
  float orientationBlendTimer = 0.0f;
  int previousOrientationMode = kKeyed;
  float pingPongDirection = 1.0f;
  Vector3 fixedDirection{0.0f, 0.0f, 1.0f};
  // Stored with the scene; nothing in play reads them.
  Vector3 reservedVector;
  bool reservedFlag1 = true;
  bool unnormalisedTiming = false;
  std::uint32_t reservedBits = 0;
  float duration = 10.0f;
  float speed = 10.0f;
  float percentage = 0.0f;
  float previousPercentage = 0.0f;
  float lookAhead = 0.0f;
  float delayTimer = 0.0f;
  float startPercentage = 0.0f;
  bool reservedFlag2 = true;
  Vector3 upVector{0.0f, 1.0f, 0.0f};
  float reservedFloat = 5.0f;
  float pitchMin = -90.0f;
  float pitchMax = 90.0f;
  bool previewing = false;
  Vector3 savedPosition;
  Quaternion savedRotation;

  Event<> Started{"CameraRailAnimator.Started"};
  Event<> Paused{"CameraRailAnimator.Paused"};
  Event<> Stopped{"CameraRailAnimator.Stopped"};
  Event<> Finished{"CameraRailAnimator.Finished"};
  Event<> Looped{"CameraRailAnimator.Looped"};
  Event<> Bounced{"CameraRailAnimator.Bounced"};
  Event<> ControlPointPassed{"CameraRailAnimator.ControlPointPassed"};
  Event<int> ControlPointPassedIndex{"CameraRailAnimator.ControlPointPassedIndex"};
  Event<const std::string&> ListEventReached{"CameraRailAnimator.ListEventReached"};

 private:
  // Trace lines are built only while someone listens: the frame steps allocate nothing otherwise.
  static bool Tracing();
  void Note(std::string_view what) const;
  // Raises the event and notes it under the name.
  void RaiseNoted(const Event<>& event, std::string_view what) const;
  void UnsubscribeFromLists();
  // What Update or LateUpdate does, whichever of them acts for this object.
  void FrameStep();
};

}  // namespace vg
