#include "dialogue/NpcTalker.h"

#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Rigidbody.h"

namespace vg {

void NpcTalker::Reflect(ClassBuilder<NpcTalker>& c) {
  c.Field("animator", &NpcTalker::animator);
  c.Field("body", &NpcTalker::body);
  c.Field("walkTarget", &NpcTalker::walkTarget);
  c.Field("walking", &NpcTalker::walking);
  c.Method("ResetPose", &NpcTalker::ResetPose);
  c.Method("RefreshThresholdDialogue", &NpcTalker::RefreshThresholdDialogue);
}

void NpcTalker::ResetPose() {}

void NpcTalker::RefreshThresholdDialogue(bool speak) { (void)speak; }

}  // namespace vg
