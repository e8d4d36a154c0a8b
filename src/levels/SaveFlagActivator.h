#pragma once

#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// The reward object of scene 10: once the scene's item has been taken it starts in its finished look;
// until then its reveal, started by name, swaps its two looks while the camera shows the new one.
//
// The target's interaction switch is the first component under the target (itself included) whose first
// reflected field is a flag, such as an interaction prompt's `active`: cleared at the start, set by the
// reveal.
class SaveFlagActivator : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<SaveFlagActivator>& c);
  void Start() override;

  Coroutine Reveal();

  static constexpr char kRevealRoutine[] = "Reveal";
  // The animator state of a reward object in its finished look, played at its end.
  static constexpr char kFinishedState[] = "Finished";
  // The start-up check acts only for this id.
  static constexpr int kSceneItemId = 16;
  static constexpr float kRevealSeconds = 2.0f;

  int activatorId = 0;                   // setting
  std::vector<Ref<GameObject>> objects;  // setting: [0] the look before the reveal, [1] after it
  Ref<GameObject> target;                // setting: with an animator and the interaction switch

 private:
  void SetSwitch(bool on) const;
};

}  // namespace vg
