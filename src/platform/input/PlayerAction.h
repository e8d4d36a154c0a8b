#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/input/ActionState.h"
#include "platform/input/BindingSource.h"

namespace vg::input {

class PlayerActionSet;

// A named action of a set: its bindings and its state, sampled once per frame before any game code runs
// (so a press is seen by the fixed steps and the Update of that frame alike).
class PlayerAction {
 public:
  PlayerAction(std::string name, PlayerActionSet& owner) : m_name(std::move(name)), m_owner(&owner) {}
  PlayerAction(const PlayerAction&) = delete;
  PlayerAction& operator=(const PlayerAction&) = delete;

  const std::string& name() const { return m_name; }
  PlayerActionSet& owner() const { return *m_owner; }

  // Keys pressed together, a mouse control or a controller control.
  void AddDefaultBinding(std::initializer_list<Key> keys) { AddBinding(BindingSource::Keys(keys)); }
  void AddDefaultBinding(Key key) { AddBinding(BindingSource::Keys({key})); }
  void AddDefaultBinding(Mouse control) { AddBinding(BindingSource::MouseControl(control)); }
  void AddDefaultBinding(InputControlType control) { AddBinding(BindingSource::Control(control)); }
  // False when the action has it already (or it binds nothing).
  bool AddBinding(const BindingSource& binding);
  bool RemoveBinding(const BindingSource& binding);
  // In the old binding's place; false when the action does not have it.
  bool ReplaceBinding(const BindingSource& binding, const BindingSource& with);
  void ClearBindings();
  // In the order added; the first one names the action in prompts.
  const std::vector<BindingSource>& Bindings() const { return m_bindings; }

  // The next input the set's listen options accept becomes a binding of this action (ending any other
  // listening of the set); Replacing puts it in that binding's place.
  void ListenForBinding();
  void ListenForBindingReplacing(const BindingSource& binding);
  void StopListeningForBinding();
  bool IsListeningForBinding() const;

  bool IsPressed() const { return m_state.IsPressed(); }
  bool WasPressed() const { return m_state.WasPressed(); }
  bool WasReleased() const { return m_state.WasReleased(); }
  float Value() const { return m_state.Value(); }
  float LastValue() const { return m_state.LastValue(); }
  // The kind of the binding that last started to act.
  BindingSourceType lastInputType() const { return m_lastInputType; }
  operator float() const { return Value(); }  // NOLINT(google-explicit-constructor)
  explicit operator bool() const { return IsPressed(); }

  // Set side: samples the bindings; returns the kind of a binding that started to act this frame.
  BindingSourceType Update(const InputDevice& device);
  // Set side: the binding that listening found.
  bool AddListened(const BindingSource& binding, const BindingSource* replacing, int maxPerType);
  // Set side: the press that made a binding does not also press the action.
  void Settle() { m_state.Settle(); }

 private:
  std::string m_name;
  PlayerActionSet* m_owner;
  std::vector<BindingSource> m_bindings;
  std::vector<uint8_t> m_acting;  // per binding: it had a value last frame
  ActionState m_state;
  BindingSourceType m_lastInputType = BindingSourceType::None;
};

}  // namespace vg::input
