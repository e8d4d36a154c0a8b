#include "levels/cutscenes/TriggeredSequenceC.h"

#include "platform/core/Core.h"

namespace vg {

void TriggeredSequenceC::Reflect(ClassBuilder<TriggeredSequenceC>& c) { RegisterInstance(c); }

void TriggeredSequenceC::Awake() { BecomeInstance(); }

// The levers come with the sequence.
void TriggeredSequenceC::OnProjectileHit(GameObject& /*hit*/) {}

}  // namespace vg
