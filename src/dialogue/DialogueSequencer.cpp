#include "dialogue/DialogueSequencer.h"

#include "platform/core/Core.h"

namespace vg {

void DialogueSequencer::Reflect(ClassBuilder<DialogueSequencer>& c) {
  c.Field("dialogueOpen", &DialogueSequencer::dialogueOpen);
  c.Method("Advance", &DialogueSequencer::Advance);
  RegisterInstance(c);
}

void DialogueSequencer::Awake() { BecomeInstance(); }

void DialogueSequencer::Advance() {}

}  // namespace vg
