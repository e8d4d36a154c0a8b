#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;

// A trigger that parks the main camera at a fixed wide view of the deflector puzzle while the player is
// inside it, and hands the camera back to the follow camera, one framing step away from the player, when
// it leaves. Colliders of anything but the player change nothing.
class CameraSnap : public MonoBehaviour {
 public:
  static constexpr Vector3 kParkedPosition{663.0f, 0.0f, -25.0f};
  // The follow camera's default framing: one right, two up, seven back.
  static constexpr Vector3 kReturnOffset{1.0f, 2.0f, -7.0f};

  static void Reflect(ClassBuilder<CameraSnap>& c);
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace vg
