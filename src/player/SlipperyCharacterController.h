#pragma once

#include <string>

#include "platform/core/LayerMask.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;
class Rigidbody;
class Transform;

// Speeds, rates and air control. Each comment gives the field's heading (before the bar) and tooltip.
struct ControllerMoveSettings {
  static void Reflect(ClassBuilder<ControllerMoveSettings>& c);

  float maxSpeed = 12.0f;              // Movement Speeds | The maximum move speed of the Character
  float rotationSpeed = 150.0f;        // The rotation speed of the Character
  float jumpVelocity = 15.0f;          // The jump velocity of the Character
  float normalAcceleration = 30.0f;    // Acceleration / Deceleration | Acceleration in Normal Physics Mode
  float normalDeceleration = 20.0f;    // Deceleration in Normal Physics Mode
  float slipperyAcceleration = 35.0f;  // Acceleration in Slippery Physics Mode
  float slipperyDeceleration = 10.0f;  // Deceleration in Slippery Physics Mode
  bool airMoveControl = false;         // Air Control | If true, the player has movement control in the air
  bool airTurnControl = false;         // If true, the player has turning control in the air
};

// Gravity, physics mode, ground probe and rigidbody set-up.
struct ControllerPhysicsSettings {
  static void Reflect(ClassBuilder<ControllerPhysicsSettings>& c);

  static constexpr int kNormalMode = 0;
  static constexpr int kSlipperyMode = 1;

  float gravity = 0.75f;  // Gravity Value | The value of gravity acting on the Character when in the air
  // Physics Mode | Controls wether the Character moves with normal or slippery physics (Use this for
  // Grass-Ice physics differentiation)
  int physicsMode = kNormalMode;
  // Collision Variables | This distance to the ground from the pivot of the character (This position is
  // shown in the scene view via a RED SPHERE gizmo)
  float groundDistance = 1.0f;
  LayerMask groundLayers = 0;  // The layers selected here are considered to be the ground
  // Rigidbody Setup | If true, this configures the attached Rigidbody in the way the script requires at
  // runtime start (Can be set to false if attached Rigidbody is configured manually)
  bool configureRigidbody = true;
};

// The engine input axes to read.
struct ControllerAxisNames {
  static void Reflect(ClassBuilder<ControllerAxisNames>& c);

  std::string verticalAxis = "Vertical";      // Axis names | The vertical axis to get input
  std::string horizontalAxis = "Horizontal";  // The horizontal axis to get input
};

// A stand-alone controller for a rigidbody character on normal or slippery ground (grass or ice): two
// engine axes accelerate and brake it along world x and z, it turns toward the input, jumps off the
// ground and falls by its own gravity. Gravity and the jump run at frame rate, movement at the physics
// rate. Its vertical velocity is never reset on landing: the body's collision holds it on the ground.
// The animated model is the object's first child.
class SlipperyCharacterController : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<SlipperyCharacterController>& c);
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  // The rates of the chosen physics mode; an unknown mode keeps the rates in force.
  void ApplyPhysicsMode();
  void ConfigureRigidbody();
  // A ray down from the pivot, groundDistance long, against the ground layers.
  bool IsGrounded() const;

  // The model's animation states.
  static constexpr int kIdleState = 0;
  static constexpr int kMoveState = 2;
  static constexpr int kAirState = 9;

  ControllerMoveSettings moveSettings;
  ControllerPhysicsSettings physicsSettings;
  ControllerAxisNames axisNames;

  Ref<Transform> cachedTransform;  // taken on creation
  Ref<Rigidbody> body;             // on the same object, taken on creation
  float verticalInput = 0.0f;      // raw, this frame
  float horizontalInput = 0.0f;
  float acceleration = 0.0f;  // of the physics mode, taken on creation
  float deceleration = 0.0f;
  Vector3 moveDirection{};  // (horizontal, 0, vertical)
  Vector3 velocity{};       // x and z from the axes, y from the jump and gravity
  bool isMoving = false;    // either axis beyond the move threshold this frame
  Ref<Animator> animator;   // on the first child, taken on creation

 private:
  // One horizontal component of the velocity for one physics step.
  void Steer(float& component, float input, bool grounded, float deltaTime) const;
};

}  // namespace vg
