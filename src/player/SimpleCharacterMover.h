#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;
class CharacterController;
class Collider;
class ControllerColliderHit;
class Transform;

// A walker on the character controller that patrols along x: it turns with a hop at walls the player
// slides on, hops at triggers named for a jump, and passes through the player.
class SimpleCharacterMover : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<SimpleCharacterMover>& c);
  void Start() override;
  void Update() override;
  void OnControllerColliderHit(const ControllerColliderHit& hit) override;
  void OnTriggerEnter(Collider& other) override;

  Ref<Transform> cachedTransform;
  Ref<Animator> animator;  // of its first child
  Ref<CharacterController> characterController;
  float gravity = 5.0f;
  float lastHop = 8.0f;  // exactly kLowHop shows the low hop's airborne state
  Vector3 moveDirection{1.0f, 0.0f, 0.0f};
  float speed = 6.0f;
  bool turning = false;  // a turn-around hop is in the air
  bool active = false;   // setting: it walks only while set

  // A trigger of this name gives a high hop; one named as the jump action a low hop.
  static constexpr char kHighHopName[] = "HighHop";
  static constexpr float kHighHop = 3.0f;
  static constexpr float kLowHop = 2.0f;
  static constexpr float kTurnHop = 2.1f;
  static constexpr int kStateIdle = 0;
  static constexpr int kStateWalk = 2;
  static constexpr int kStateLowHop = 9;
  static constexpr int kStateHop = 68;
  static constexpr int kStateTurnLeft = 13;
  static constexpr int kStateTurnRight = 30;

 private:
  void SetState(int state);
};

}  // namespace vg
