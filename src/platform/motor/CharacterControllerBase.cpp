#include "platform/motor/CharacterControllerBase.h"

#include "platform/motor/KinematicCharacterMotor.h"

namespace vg::motor {

void CharacterControllerBase::Reflect(ClassBuilder<CharacterControllerBase>& c) {
  c.Field("Motor", &CharacterControllerBase::Motor);
}

}  // namespace vg::motor
