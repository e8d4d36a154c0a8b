#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class PlayerCharacterLogic;

// The animation events of the hub character's model: back to idle, footsteps, and the hub reward
// (event 13 shows it above the character, event 14 collects it).
class PlayerCutsceneEvents : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerCutsceneEvents>& c);
  void Start() override;

  void OnCutsceneEvent(int event);
  void OnFootstep(int value);

  Ref<PlayerCharacterLogic> characterLogic;  // on the model's root object, taken when it starts

 private:
  void ShowReward();
  void CollectReward();
};

}  // namespace vg
