#include "dialogue/DialogueSequencer.h"

#include "platform/core/Core.h"

namespace vg {

void DialogueSequencer::Reflect(ClassBuilder<DialogueSequencer>& c) {
  c.Field("dialogueOpen", &DialogueSequencer::dialogueOpen);
  RegisterInstance(c);
}

void DialogueSequencer::Awake() { BecomeInstance(); }

}  // namespace vg
