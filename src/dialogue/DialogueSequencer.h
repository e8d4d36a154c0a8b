#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;

// The story dialogue flow. For now the flag that tells whether a subtitle or dialogue is open.
class DialogueSequencer : public MonoBehaviour, public Singleton<DialogueSequencer> {
 public:
  static void Reflect(ClassBuilder<DialogueSequencer>& c);
  void Awake() override;

  bool dialogueOpen = false;
};

}  // namespace vg
