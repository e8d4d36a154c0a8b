#include "levels/CutsceneC.h"

namespace vg {

void CutsceneC::Reflect(ClassBuilder<CutsceneC>& c) {
  c.Field("sceneClip", &CutsceneC::sceneClip);
  RegisterInstance(c);
}

void CutsceneC::Awake() { BecomeInstance(); }

}  // namespace vg
