#include "StrikeLeverAfter.h"

#include <fmt/format.h>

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

template <class Receiver>
void StrikeLeverAfter::StrikeOn(const Ref<Receiver>& receiver, std::string_view receiverName,
                                void (Receiver::*hit)(GameObject&)) {
  if (!receiver || !lever) {
    Debug::LogError(fmt::format("StrikeLeverAfter: this scene has no {}, or no lever is set", receiverName), this);
    return;
  }
  if (PlayerAlive()) ((*receiver).*hit)(*lever);
}

void StrikeLeverAfter::Strike() {
  if (propLevers) {
    StrikeOn(TriggeredSequenceC::instance, "TriggeredSequenceC", &TriggeredSequenceC::OnProjectileHit);
  } else {
    StrikeOn(FogRiseZone::instance, "FogRiseZone", &FogRiseZone::OnObjectHit);
  }
}

}  // namespace vg::app
