#include "platform/physics/Collision.h"

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/ScriptError.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace vg {

Ref<Rigidbody> Collision::rigidbody() const { return m_other ? m_other->attachedRigidbody() : nullptr; }
Ref<GameObject> Collision::gameObject() const {
  return m_other ? Ref<GameObject>(&m_other->gameObject()) : nullptr;
}
Ref<Transform> Collision::transform() const {
  return m_other ? Ref<Transform>(&m_other->transform()) : nullptr;
}

const ContactPoint& Collision::GetContact(int index) const {
  if (index < 0 || index >= contactCount()) {
    throw ScriptError(fmt::format("contact index {} is outside 0..{}", index, contactCount() - 1));
  }
  return m_contacts[static_cast<std::size_t>(index)];
}

}  // namespace vg
