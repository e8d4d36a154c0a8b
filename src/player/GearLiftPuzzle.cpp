#include "player/GearLiftPuzzle.h"

#include "platform/core/Core.h"

namespace vg {

void GearLiftPuzzle::Reflect(ClassBuilder<GearLiftPuzzle>& c) { RegisterInstance(c); }

void GearLiftPuzzle::Awake() { BecomeInstance(); }

// The levers come with the puzzle.
void GearLiftPuzzle::OnAttackHit(Transform& /*lever*/) {}

}  // namespace vg
