#include "LogOnLanding.h"

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "platform/physics/Collision.h"

namespace vg::app {

void LogOnLanding::Reflect(ClassBuilder<LogOnLanding>& c) { c.Field("message", &LogOnLanding::message); }

void LogOnLanding::OnCollisionEnter(const Collision& collision) {
  if (m_landed) return;
  m_landed = true;
  const Ref<GameObject> other = collision.gameObject();
  Debug::Log(fmt::format("{} ({})", message, other ? other->name() : std::string("?")), this);
}

}  // namespace vg::app
