#include "levels/cutscenes/CutsceneF.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"

namespace vg {

void CutsceneF::Reflect(ClassBuilder<CutsceneF>& c) {
  c.Field("voiceClips", &CutsceneF::voiceClips);
  RegisterInstance(c);
}

void CutsceneF::Awake() { BecomeInstance(); }

}  // namespace vg
