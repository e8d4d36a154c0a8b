#include "dialogue/DialogueSequencer.h"

namespace vg {

void DialogueSequencer::Reflect(ClassBuilder<DialogueSequencer>& c) {
  c.Field("dialogueOpen", &DialogueSequencer::dialogueOpen);
  c.StaticReset([] { instance = {}; });
}

void DialogueSequencer::Awake() { instance = Ref<DialogueSequencer>(this); }

}  // namespace vg
