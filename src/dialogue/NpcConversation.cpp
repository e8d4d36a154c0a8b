#include "dialogue/NpcConversation.h"

#include "platform/core/Core.h"

namespace vg {

void NpcConversation::Reflect(ClassBuilder<NpcConversation>& c) {
  c.Field("key", &NpcConversation::key);
  c.Field("talkEnabled", &NpcConversation::talkEnabled);
}

}  // namespace vg
