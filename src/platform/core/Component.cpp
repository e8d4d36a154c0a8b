#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace vg {

Transform& Component::transform() const { return m_gameObject->transform(); }
const std::string& Component::name() const { return m_gameObject->name(); }
void Component::SetName(std::string name) { m_gameObject->SetName(std::move(name)); }
const std::string& Component::tag() const { return m_gameObject->tag(); }
bool Component::CompareTag(std::string_view tag) const { return m_gameObject->CompareTag(tag); }

void Component::SendMessage(std::string_view method, const Value& arg, SendMessageOptions options) const {
  m_gameObject->SendMessage(method, arg, options);
}

void Component::SendMessage(std::string_view method, SendMessageOptions options) const {
  m_gameObject->SendMessage(method, {}, options);
}

}  // namespace vg
