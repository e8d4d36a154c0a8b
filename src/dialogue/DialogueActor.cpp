#include "dialogue/DialogueActor.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"

namespace vg {

void DialogueActor::Reflect(ClassBuilder<DialogueActor>& c) {
  c.Field("performer", &DialogueActor::performer);
  c.Field("partner", &DialogueActor::partner);
  c.Field("handoverObject", &DialogueActor::handoverObject);
  c.Field("handoverClip", &DialogueActor::handoverClip);
  RegisterInstance(c);
}

void DialogueActor::Awake() { BecomeInstance(); }

}  // namespace vg
