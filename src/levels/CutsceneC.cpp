#include "levels/CutsceneC.h"

namespace vg {

void CutsceneC::Reflect(ClassBuilder<CutsceneC>& c) {
  c.Field("sceneClip", &CutsceneC::sceneClip);
  c.StaticReset([] { instance = {}; });
}

void CutsceneC::Awake() { instance = Ref<CutsceneC>(this); }

}  // namespace vg
