#include "dialogue/RegisterDialogueComponents.h"

#include "dialogue/CompanionFollower.h"
#include "dialogue/DialogueSequencer.h"
#include "platform/core/Core.h"
#include "platform/core/Registry.h"

namespace vg {

void RegisterDialogueComponents(Registry& registry) {
  registry.Register<DialogueSequencer>("DialogueSequencer");
  registry.Register<CompanionFollower>("CompanionFollower");
}

}  // namespace vg
