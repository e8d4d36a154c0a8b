#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Behaviour;
class GameObject;

// The stage clear: counts clears in the save record, unlocks the clear achievements, and holds the
// follow light's object and the scripted swap that other components show, hide and switch.
//
// Other parts of the game name some members differently; these are the same members:
//   rewardObject                   lightObject
//   ReleaseRoutine                 ReturnControl
//   ClosingRoutine                 PresentPose
class StageTransition : public MonoBehaviour, public Singleton<StageTransition> {
 public:
  static void Reflect(ClassBuilder<StageTransition>& c);
  void Awake() override;
  void Start() override;

  Ref<GameObject> lightObject;   // carries the player's follow light; hidden when the scene starts
  Ref<Behaviour> swapBehaviour;  // disabled when the scene starts

  // Counts one more clear of the stage: a hub stage when the hub director is present, else a side stage.
  void CompleteStage(int id);

  // The player's clear pose: the model turns to face the camera and control stays withdrawn.
  Coroutine PresentPose();
  static constexpr char kPresentPoseRoutine[] = "PresentPose";
  // Gives control back half a second after it starts.
  Coroutine ReturnControl();
  static constexpr char kReturnControlRoutine[] = "ReturnControl";
};

}  // namespace vg
