#pragma once

#include "platform/core/Core.h"

namespace vg {

// The story dialogue flow. For now the flag that tells whether a subtitle or dialogue is open.
class DialogueSequencer : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<DialogueSequencer>& c);
  void Awake() override;

  static inline Ref<DialogueSequencer> instance;

  bool dialogueOpen = false;
};

}  // namespace vg
