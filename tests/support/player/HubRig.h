#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector3.h"
#include "platform/motor/KinematicCharacterMotor.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerCharacterLogic.h"
#include "player/PlayerCharacterRig.h"
#include "player/PlayerCutsceneEvents.h"
#include "player/PlayerSoundSet.h"

namespace vg::test {

// The hub character as the hub scene builds it: its object with the rig, the controller, the motor
// (driving the controller) and a sound set whose jump, bounce and reward slots hold clips named after
// their slot ("jumpClips 0"); the model (child 0) with an animator holding the state integer and the
// cutscene events. Build it inside a scene builder, so that it wakes with the scene once its fields are
// set.
struct HubRig {
  Ref<GameObject> character;
  Ref<PlayerCharacterRig> rig;
  Ref<PlayerCharacterLogic> logic;
  Ref<motor::KinematicCharacterMotor> motor;
  Ref<PlayerSoundSet> sounds;
  Ref<GameObject> model;
  Ref<Animator> animator;
  Ref<PlayerCutsceneEvents> events;

  static HubRig Build(const Vector3& position = Vector3::zero());

  // The animator's state integer.
  int State() const;
  void SetState(int state) const;

  // An animator controller with the state integer and the named states.
  static Ref<AnimatorController> Controller(const std::vector<std::string>& states = {"Any"});
  // A flat box whose top is at height y.
  static Ref<BoxCollider> Ground(const std::string& name, const Vector3& center, float y,
                                 const Vector3& size = Vector3(40.0f, 1.0f, 40.0f));
};

}  // namespace vg::test
