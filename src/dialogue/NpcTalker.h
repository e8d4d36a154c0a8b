#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;

// A character the player talks to. For now its animator and the refresh of its dialogue key, which
// comes with the dialogue script.
class NpcTalker : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<NpcTalker>& c);

  Ref<Animator> animator;  // setting

  // Picks the character's dialogue key from the saved progress; with speak it also hands the key to
  // the dialogue.
  void RefreshThresholdDialogue(bool speak);
};

}  // namespace vg
