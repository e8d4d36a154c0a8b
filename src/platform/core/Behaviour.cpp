#include "platform/core/Behaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"

namespace vg {

void Behaviour::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  Lifecycle::SetEnabled(*this, enabled);
}

bool Behaviour::isActiveAndEnabled() const { return m_enabled && gameObject().activeInHierarchy(); }

}  // namespace vg
