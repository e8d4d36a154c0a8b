#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"

namespace vg {

class Transform;

// The pull of a lever struck by the player's projectile, the same for every lever of the stages: the
// player's lever sound, then the handle (the lever's first child) swings down in two half-second
// steps, each blending from wherever the handle stands and set exactly at its end. Owners start it
// from their own routine and go on when it ends. The routines are members (not free functions): some
// compilers' fuzzing builds cannot build free-standing routines with debug information.
class LeverSwing {
 public:
  Coroutine Swing(Ref<Transform> handle) const;
  // The handle of a lever object; a lever without one is a ScriptError.
  static Ref<Transform> HandleOf(const Transform& lever);

  static constexpr float kStepSeconds = 0.5f;
  // Where the two steps end, as local Euler angles of the handle.
  static constexpr float kHalfwayX = -45.0f, kHalfwayY = -90.0f, kHalfwayZ = 90.0f;
  static constexpr float kDownX = -90.0f, kDownY = 0.0f, kDownZ = 0.0f;
  // The player's lever sound, in its sound slot.
  static constexpr int kPullClip = 2;

 private:
  // One step: blends toward the end from the current rotation each frame until the step's time is up.
  Coroutine Step(Ref<Transform> handle, Quaternion end) const;
};

}  // namespace vg
