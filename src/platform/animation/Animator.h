#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/Value.h"

namespace vg {

// One parameter's current value (the field its type uses).
struct AnimatorParameterValue {
  float floatValue = 0.0f;
  int intValue = 0;
  bool boolValue = false;
};

// Plays the states of its controller on one layer. Parameters are the controller's: a write to a
// parameter it does not have, or of another type, is ignored, and a read of one gives 0 or false.
// Values are kept while the animator is disabled or inactive. When the selecting integer parameter
// (see AnimatorController) changes, the animator goes at once to the state the new value selects, at
// its start. While active and enabled, the state's time advances each frame by the scaled frame time
// times `speed` (a speed of 0 or less holds it), and each clip event whose time is crossed calls its
// method on the animator's object. A float parameter that a state's curve drives follows that curve
// while the state plays (and is its default in the other states); a write to it is a warning. Triggers
// stay set until reset: no transition consumes them.
class Animator : public Behaviour {
 public:
  static void Reflect(ClassBuilder<Animator>& c);

  // The hash state infos report: the 32-bit FNV-1a hash of the name's UTF-16 code units (TextHash),
  // as a signed integer.
  static int StringToHash(std::string_view name);

  const Ref<AnimatorController>& runtimeAnimatorController() const { return m_controller; }
  // Another controller starts over: its parameters' defaults and its first state.
  void SetRuntimeAnimatorController(const Ref<AnimatorController>& controller);
  float speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }

  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  int parameterCount() const;

  // Goes to the state at normalizedTime (a fraction of its length); the default keeps the time when the
  // state plays already and starts it otherwise. Layer -1 and 0 are the one layer; an unknown state or
  // layer is a warning and changes nothing.
  void Play(std::string_view stateName, int layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  void Play(int stateNameHash, int layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  // Layer 0's state; an empty info for another layer or without a controller.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

  // Calls the event's method on the animator's object as the clip would: each component with a method
  // of that name gets the argument its parameter takes (none, the int, the float or the string).
  void FireEvent(const AnimationEvent& event);
  // For tests: an event by name with one argument (an int, float or string, or none).
  void FireEvent(std::string_view functionName, const Value& arg = {});

  // The animation step of a frame: the selecting parameter, then deltaTime seconds of state time.
  void Advance(float deltaTime);

 protected:
  void EngineAwake() override;
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  // Binds the parameters and state to the current controller when it changed (also through the field).
  const AnimatorControllerData* Sync() const;
  // The parameter's index, or -1 when the controller has none of that name and type.
  int IndexOf(std::string_view name, AnimatorControllerParameterType type) const;
  AnimatorParameterValue* Find(std::string_view name, AnimatorControllerParameterType type);
  const AnimatorParameterValue* Find(std::string_view name, AnimatorControllerParameterType type) const;
  void ApplySelection(const AnimatorControllerData& data);
  void EnterState(const AnimatorControllerData& data, int state, double seconds) const;
  // The curve-driven parameters take their values at the state's time.
  void ApplyCurves(const AnimatorControllerData& data) const;
  void PlayState(const AnimatorControllerData& data, int state, int layer, float normalizedTime);
  void FireCrossed(const AnimatorState& state, double from, double to, bool inclusive);

  Ref<AnimatorController> m_controller;
  float m_speed = 1.0f;
  // Bound lazily, so also from const reads.
  mutable Ref<AnimatorController> m_bound;
  mutable std::vector<AnimatorParameterValue> m_values;
  mutable int m_state = -1;
  mutable double m_time = 0.0;     // seconds into the state
  mutable bool m_atStart = false;  // entered at the clip's start: events at time 0 still fire
  mutable uint32_t m_stateSerial = 0;
  mutable int m_appliedSelection = 0;
};

}  // namespace vg
