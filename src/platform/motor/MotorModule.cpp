#include "platform/motor/MotorModule.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/motor/KinematicCharacterMotor.h"

namespace vg::motor {
namespace {

MotorModule* g_current = nullptr;

}  // namespace

MotorModule::MotorModule() {
  m_motors.reserve(8);
  m_running.reserve(8);
  g_current = this;
}

MotorModule::~MotorModule() {
  if (g_current == this) g_current = nullptr;
}

MotorModule* MotorModule::Current() { return g_current; }

void MotorModule::Add(KinematicCharacterMotor& motor) {
  if (std::find(m_motors.begin(), m_motors.end(), &motor) == m_motors.end()) m_motors.push_back(&motor);
}

void MotorModule::Remove(KinematicCharacterMotor& motor) { std::erase(m_motors, &motor); }

void MotorModule::FixedStep(Engine&) {
  if (m_motors.empty()) return;
  const float dt = Time::fixedDeltaTime();
  m_running = m_motors;
  const auto listed = [this](KinematicCharacterMotor* motor) {
    return std::find(m_motors.begin(), m_motors.end(), motor) != m_motors.end();
  };
  for (KinematicCharacterMotor* motor : m_running) {
    if (listed(motor)) motor->UpdatePhase1(dt);
  }
  for (KinematicCharacterMotor* motor : m_running) {
    if (listed(motor)) motor->UpdatePhase2(dt);
  }
}

}  // namespace vg::motor
