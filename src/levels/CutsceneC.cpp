#include "levels/CutsceneC.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"

namespace vg {

void CutsceneC::Reflect(ClassBuilder<CutsceneC>& c) {
  c.Field("sceneClip", &CutsceneC::sceneClip);
  RegisterInstance(c);
}

void CutsceneC::Awake() { BecomeInstance(); }

}  // namespace vg
