#include "player/PlayerCharacterRig.h"

#include "platform/core/Core.h"

namespace vg {

void PlayerCharacterRig::Reflect(ClassBuilder<PlayerCharacterRig>& c) {
  c.Field("controlEnabled", &PlayerCharacterRig::controlEnabled);
  RegisterInstance(c);
}

void PlayerCharacterRig::Awake() { BecomeInstance(); }

}  // namespace vg
