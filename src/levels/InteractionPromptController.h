#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// The prompt of an interaction zone. For now the two fields the player reads; the zones themselves,
// which set the player's zone fields on entry and clear them on exit, come later.
class InteractionPromptController : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<InteractionPromptController>& c);

  bool ready = false;  // the target accepts an interaction
  Ref<GameObject> rewardObject;

  // Kind 0 hides the HUD's interaction prompt. For now it shows nothing.
  void ShowPrompt(int kind);
};

}  // namespace vg
