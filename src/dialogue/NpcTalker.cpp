#include "dialogue/NpcTalker.h"

#include "platform/animation/Animator.h"
#include "platform/core/Core.h"

namespace vg {

void NpcTalker::Reflect(ClassBuilder<NpcTalker>& c) {
  c.Field("animator", &NpcTalker::animator);
  c.Method("RefreshThresholdDialogue", &NpcTalker::RefreshThresholdDialogue);
}

void NpcTalker::RefreshThresholdDialogue(bool speak) { (void)speak; }

}  // namespace vg
