#pragma once

#include <cmath>

namespace vg::input {

// An action's value this frame and the last, and the press edges that follow from them.
class ActionState {
 public:
  // Values nearer 0 than this count as 0, so a resting stick presses nothing.
  static constexpr float kDeadZone = 0.2f;

  void Advance(float value) {
    m_lastValue = m_value;
    m_value = std::fabs(value) < kDeadZone ? 0.0f : value;
  }
  void Reset() { m_value = m_lastValue = 0.0f; }
  // This frame's value counts as the last one's too: no edge this frame.
  void Settle() { m_lastValue = m_value; }

  float Value() const { return m_value; }
  float LastValue() const { return m_lastValue; }
  bool IsPressed() const { return m_value != 0.0f; }
  bool WasPressed() const { return m_value != 0.0f && m_lastValue == 0.0f; }
  bool WasReleased() const { return m_value == 0.0f && m_lastValue != 0.0f; }

 private:
  float m_value = 0.0f;
  float m_lastValue = 0.0f;
};

}  // namespace vg::input
