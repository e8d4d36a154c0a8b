#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;
class Transform;

// A rising bubble of the kind-2 boss's fight holding an object. Below height 9 it rises and swells; at
// 9 it pulses four times and bursts, pushing the player away and letting its object go. The player's
// attack can pop it earlier, which lets the object go without a push.
class FloatingBubble : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<FloatingBubble>& c);
  void Start() override;
  void Update() override;

  Ref<Transform> cachedTransform;
  bool burstStarted = false;  // the burst starts at most once
  Ref<GameObject> contents;   // setting: inactive inside the bubble until it is let go

  // The four pulses, then the push and the release (only while the player's actions are on).
  Coroutine BurstRoutine();
  static constexpr char kBurstRoutine[] = "BurstRoutine";

  // The attack popped it: its object is let go without a push.
  void Pop();

  static constexpr float kBurstHeight = 9.0f;
  static constexpr float kRiseSpeed = 1.0f;     // units per second, along its own up axis
  static constexpr float kSwellSpeed = 0.5f;    // scale per second on each axis
  static constexpr float kSwell = 0.5f;         // what a pulse adds to each axis
  static constexpr float kHalfPulseSeconds = 0.25f;
  static constexpr int kHalfPulses = 8;
  static constexpr float kPushForce = 1000.0f;
  static constexpr float kPushLift = 0.1f;
  static constexpr float kBurstSeconds = 0.1f;  // the push lasts this long before the bubble goes
  static constexpr int kBurstClip = 4;          // of the boss's clip list

 private:
  void Release();
  bool m_pushing = false;  // the burst's push runs: a pop now ends it as the burst would
};

}  // namespace vg
