#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;

// The story dialogue flow. For now the flag that tells whether a subtitle or dialogue is open, and the
// step the hub's sequences ask for, which comes with the dialogue script.
class DialogueSequencer : public MonoBehaviour, public Singleton<DialogueSequencer> {
 public:
  static void Reflect(ClassBuilder<DialogueSequencer>& c);
  void Awake() override;

  bool dialogueOpen = false;

  // Steps the dialogue on from the HUD's current subtitle key.
  void Advance();
};

}  // namespace vg
