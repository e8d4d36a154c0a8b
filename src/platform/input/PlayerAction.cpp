#include "platform/input/PlayerAction.h"

#include <algorithm>

#include "platform/input/PlayerActionSet.h"

namespace vg::input {

bool PlayerAction::AddBinding(const BindingSource& binding) {
  if (binding.type() == BindingSourceType::None) return false;
  if (std::find(m_bindings.begin(), m_bindings.end(), binding) != m_bindings.end()) return false;
  m_bindings.push_back(binding);
  m_acting.push_back(0);
  return true;
}

bool PlayerAction::RemoveBinding(const BindingSource& binding) {
  const auto it = std::find(m_bindings.begin(), m_bindings.end(), binding);
  if (it == m_bindings.end()) return false;
  m_acting.erase(m_acting.begin() + (it - m_bindings.begin()));
  m_bindings.erase(it);
  return true;
}

bool PlayerAction::ReplaceBinding(const BindingSource& binding, const BindingSource& with) {
  const auto it = std::find(m_bindings.begin(), m_bindings.end(), binding);
  if (it == m_bindings.end() || with.type() == BindingSourceType::None) return false;
  if (binding == with) return true;
  if (std::find(m_bindings.begin(), m_bindings.end(), with) != m_bindings.end()) {
    RemoveBinding(binding);  // it is there already: the old one just goes
    return true;
  }
  *it = with;
  m_acting[static_cast<std::size_t>(it - m_bindings.begin())] = 0;
  return true;
}

void PlayerAction::ClearBindings() {
  m_bindings.clear();
  m_acting.clear();
}

void PlayerAction::ListenForBinding() { m_owner->Listen(this, std::nullopt); }
void PlayerAction::ListenForBindingReplacing(const BindingSource& binding) { m_owner->Listen(this, binding); }
void PlayerAction::StopListeningForBinding() {
  if (IsListeningForBinding()) m_owner->Listen(nullptr, std::nullopt);
}
bool PlayerAction::IsListeningForBinding() const { return m_owner->listeningAction() == this; }

BindingSourceType PlayerAction::Update(const InputDevice& device) {
  float value = 0.0f;
  BindingSourceType started = BindingSourceType::None;
  for (std::size_t i = 0; i < m_bindings.size(); ++i) {
    float v = m_bindings[i].Value(device);
    if (v < ActionState::kDeadZone) v = 0.0f;
    if (v > 0.0f && m_acting[i] == 0) started = m_bindings[i].type();
    m_acting[i] = v > 0.0f ? 1 : 0;
    value = std::max(value, v);
  }
  m_state.Advance(value);
  if (started != BindingSourceType::None) m_lastInputType = started;
  return started;
}

bool PlayerAction::AddListened(const BindingSource& binding, const BindingSource* replacing, int maxPerType) {
  if (replacing != nullptr && ReplaceBinding(*replacing, binding)) return true;
  if (std::find(m_bindings.begin(), m_bindings.end(), binding) != m_bindings.end()) return false;
  if (maxPerType > 0) {
    const auto sameKind = [&](const BindingSource& b) { return b.type() == binding.type(); };
    auto surplus = std::count_if(m_bindings.begin(), m_bindings.end(), sameKind) - maxPerType;
    if (surplus >= 0) {
      // The oldest of the kind make room (defaults may hold more than the maximum); the new one takes
      // the first one's place, so the first binding stays first.
      const auto at = static_cast<std::size_t>(std::find_if(m_bindings.begin(), m_bindings.end(), sameKind) -
                                               m_bindings.begin());
      m_bindings[at] = binding;
      m_acting[at] = 0;
      for (std::size_t i = at + 1; surplus > 0 && i < m_bindings.size();) {
        if (!sameKind(m_bindings[i])) {
          ++i;
          continue;
        }
        m_bindings.erase(m_bindings.begin() + static_cast<std::ptrdiff_t>(i));
        m_acting.erase(m_acting.begin() + static_cast<std::ptrdiff_t>(i));
        --surplus;
      }
      return true;
    }
  }
  return AddBinding(binding);
}

}  // namespace vg::input
