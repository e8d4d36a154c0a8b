#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;
class AudioClip;
class GameObject;

// The performance scene's actor. For now the characters and the handed-over object with its clip,
// which the player's reward events show, hide and play; the performance itself comes later.
//
// Other parts of the game name some members differently; these are the same members:
//   handoverObject                 rewardObject
//   handoverClip                   rewardClip
//   partner                        animator (the character who hands the object over)
class DialogueActor : public MonoBehaviour, public Singleton<DialogueActor> {
 public:
  static void Reflect(ClassBuilder<DialogueActor>& c);
  void Awake() override;

  Ref<Animator> performer;         // setting
  Ref<Animator> partner;           // setting
  Ref<GameObject> handoverObject;  // setting
  Ref<AudioClip> handoverClip;     // setting: played when the handover object is shown
};

}  // namespace vg
