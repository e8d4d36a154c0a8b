#include "LogOnAction.h"

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "services/InputBindingsManager.h"

namespace vg::app {

void LogOnAction::Reflect(ClassBuilder<LogOnAction>& c) {
  c.Field("action", &LogOnAction::action);
  c.Field("message", &LogOnAction::message);
}

void LogOnAction::Update() {
  if (!InputBindingsManager::instance) return;
  const input::PlayerAction* found = InputBindingsManager::instance->actions.FindAction(action);
  if (found == nullptr) {
    if (!m_warned) Debug::LogError(fmt::format("LogOnAction: no action named '{}'", action), this);
    m_warned = true;
  } else if (found->WasPressed()) {
    Debug::Log(message, this);
  }
}

}  // namespace vg::app
