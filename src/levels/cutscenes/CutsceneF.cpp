#include "levels/cutscenes/CutsceneF.h"

#include "levels/cutscenes/Performer.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"

namespace vg {

void CutsceneF::Reflect(ClassBuilder<CutsceneF>& c) {
  c.Field("openingObject", &CutsceneF::openingObject);
  c.Field("mainActor", &CutsceneF::mainActor);
  c.Field("performers", &CutsceneF::performers);
  c.Field("voiceClips", &CutsceneF::voiceClips);
  RegisterInstance(c);
}

void CutsceneF::Awake() { BecomeInstance(); }

}  // namespace vg
