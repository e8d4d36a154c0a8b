#pragma once

#include <vector>

#include "platform/core/EngineModule.h"

namespace vg::motor {

class KinematicCharacterMotor;

// Runs every enabled motor in each fixed step, before the physics step: phase 1 of all motors, then
// phase 2 of all, in the order they were enabled.
class MotorModule : public EngineModule {
 public:
  MotorModule();
  ~MotorModule() override;

  static MotorModule* Current();

  void FixedStep(Engine& engine) override;
  void Add(KinematicCharacterMotor& motor);
  void Remove(KinematicCharacterMotor& motor);

 private:
  std::vector<KinematicCharacterMotor*> m_motors;
  std::vector<KinematicCharacterMotor*> m_running;  // the step's list: motors may come and go meanwhile
};

}  // namespace vg::motor
