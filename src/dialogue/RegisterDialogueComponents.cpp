#include "dialogue/RegisterDialogueComponents.h"

#include "dialogue/CompanionFollower.h"
#include "dialogue/DialogueActor.h"
#include "dialogue/DialogueSequencer.h"
#include "dialogue/NpcActor.h"
#include "dialogue/NpcConversation.h"
#include "dialogue/NpcTalker.h"
#include "platform/core/Core.h"
#include "platform/core/Registry.h"
#include "dialogue/PlayerAwareActor.h"
#include "dialogue/StateGatedActor.h"

namespace vg {

void RegisterDialogueComponents(Registry& registry) {
  registry.Register<DialogueSequencer>("DialogueSequencer");
  registry.Register<CompanionFollower>("CompanionFollower");
  registry.Register<NpcTalker>("NpcTalker");
  registry.Register<NpcConversation>("NpcConversation");
  registry.Register<DialogueActor>("DialogueActor");
  registry.Register<PlayerAwareActor>("PlayerAwareActor");
  registry.Register<StateGatedActor>("StateGatedActor");
  registry.Register<NpcActor>("NpcActor");
}

}  // namespace vg
