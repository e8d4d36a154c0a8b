#include "LogOnAction.h"

#include <fmt/format.h>

#include "services/InputBindingsManager.h"

namespace vg::player {

void LogOnAction::Reflect(ClassBuilder<LogOnAction>& c) {
  c.Field("action", &LogOnAction::action);
  c.Field("message", &LogOnAction::message);
}

void LogOnAction::Update() {
  const Ref<InputBindingsManager>& manager = InputBindingsManager::instance;
  if (!manager) return;
  if (m_manager != manager) {
    m_manager = manager;
    m_action = manager->actions.FindAction(action);
    if (m_action == nullptr) Debug::LogError(fmt::format("LogOnAction: no action named '{}'", action), this);
  }
  if (m_action != nullptr && m_action->WasPressed()) Debug::Log(message, this);
}

}  // namespace vg::player
