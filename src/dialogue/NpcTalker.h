#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;
class Rigidbody;

// A character the player talks to. For now its animator, the walk the cutscenes send it on, and the
// refresh of its dialogue key, which comes with the dialogue script.
class NpcTalker : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<NpcTalker>& c);

  Ref<Animator> animator;  // setting
  Ref<Rigidbody> body;     // setting; cutscenes change its constraints

  // While walking, the character's own frame update takes it toward walkTarget.
  Vector3 walkTarget;
  bool walking = false;

  // Back to the character's first animation state, its collider on.
  void ResetPose();

  // Picks the character's dialogue key from the saved progress; with speak it also hands the key to
  // the dialogue.
  void RefreshThresholdDialogue(bool speak);
};

}  // namespace vg
