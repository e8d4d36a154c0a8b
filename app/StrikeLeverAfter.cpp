#include "StrikeLeverAfter.h"

#include "PlayerAlive.h"
#include "levels/FogRiseZone.h"
#include "levels/cutscenes/TriggeredSequenceC.h"
#include "platform/core/Core.h"

namespace vg::app {

void StrikeLeverAfter::Reflect(ClassBuilder<StrikeLeverAfter>& c) {
  c.Field("seconds", &StrikeLeverAfter::seconds);
  c.Field("lever", &StrikeLeverAfter::lever);
  c.Field("propLevers", &StrikeLeverAfter::propLevers);
  c.Method(kStrike, &StrikeLeverAfter::Strike);
}

void StrikeLeverAfter::Start() { Invoke(kStrike, seconds); }

void StrikeLeverAfter::Strike() {
  if (propLevers) {
    if (!TriggeredSequenceC::instance || !lever) {
      Debug::LogError("StrikeLeverAfter: this scene has no TriggeredSequenceC, or no lever is set", this);
      return;
    }
    if (PlayerAlive()) TriggeredSequenceC::instance->OnProjectileHit(*lever);
    return;
  }
  if (!FogRiseZone::instance || !lever) {
    Debug::LogError("StrikeLeverAfter: this scene has no FogRiseZone, or no lever is set", this);
    return;
  }
  if (!PlayerAlive()) return;
  FogRiseZone::instance->OnObjectHit(*lever);
}

}  // namespace vg::app
