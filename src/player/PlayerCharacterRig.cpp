#include "player/PlayerCharacterRig.h"

namespace vg {

void PlayerCharacterRig::Reflect(ClassBuilder<PlayerCharacterRig>& c) {
  c.Field("controlEnabled", &PlayerCharacterRig::controlEnabled);
  c.StaticReset([] { instance = {}; });
}

void PlayerCharacterRig::Awake() { instance = Ref<PlayerCharacterRig>(this); }

}  // namespace vg
