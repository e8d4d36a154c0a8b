#include "levels/ParentSwapSequence.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"

namespace vg {

void ParentSwapSequence::Reflect(ClassBuilder<ParentSwapSequence>& c) {
  c.Field("clips", &ParentSwapSequence::clips);
  RegisterInstance(c);
}

void ParentSwapSequence::Awake() { BecomeInstance(); }

void ParentSwapSequence::StartSequence(int index, int toEnd) {
  StopAllCoroutines();
  lastStart = SequenceStart{.index = index, .toEnd = toEnd};
}

void ParentSwapSequence::OnObjectHit(Transform& /*hit*/) {}

}  // namespace vg
