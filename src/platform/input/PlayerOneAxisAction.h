#pragma once

#include "platform/input/ActionState.h"
#include "platform/input/PlayerAction.h"

namespace vg::input {

// Two actions read as one axis: the positive one's value minus the negative one's, -1 to 1.
class PlayerOneAxisAction {
 public:
  PlayerOneAxisAction(PlayerAction& negative, PlayerAction& positive)
      : m_negative(&negative), m_positive(&positive) {}
  PlayerOneAxisAction(const PlayerOneAxisAction&) = delete;
  PlayerOneAxisAction& operator=(const PlayerOneAxisAction&) = delete;

  PlayerAction& negativeAction() const { return *m_negative; }
  PlayerAction& positiveAction() const { return *m_positive; }

  bool IsPressed() const { return m_state.IsPressed(); }
  bool WasPressed() const { return m_state.WasPressed(); }
  bool WasReleased() const { return m_state.WasReleased(); }
  float Value() const { return m_state.Value(); }
  float LastValue() const { return m_state.LastValue(); }
  operator float() const { return Value(); }  // NOLINT(google-explicit-constructor)
  explicit operator bool() const { return IsPressed(); }

  // Set side, after its two actions.
  void Update() { m_state.Advance(m_positive->Value() - m_negative->Value()); }

 private:
  PlayerAction* m_negative;
  PlayerAction* m_positive;
  ActionState m_state;
};

}  // namespace vg::input
