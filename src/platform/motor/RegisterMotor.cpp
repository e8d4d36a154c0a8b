#include "platform/motor/RegisterMotor.h"

#include "platform/core/ClassBuilder.h"
#include "platform/motor/CharacterControllerBase.h"
#include "platform/motor/KinematicCharacterMotor.h"

namespace vg::motor {

void RegisterMotorComponents(Registry& registry) {
  registry.Register<CharacterControllerBase>("CharacterControllerBase");
  registry.Register<KinematicCharacterMotor>("KinematicCharacterMotor");
}

}  // namespace vg::motor
