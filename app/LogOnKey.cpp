#include "LogOnKey.h"

#include <fmt/format.h>

#include "platform/input/Input.h"

namespace vg::player {

void LogOnKey::Reflect(ClassBuilder<LogOnKey>& c) {
  c.Field("key", &LogOnKey::key);
  c.Field("message", &LogOnKey::message);
}

void LogOnKey::Start() {
  const auto code = input::KeyCodeFromName(key);
  if (!code) Debug::LogError(fmt::format("LogOnKey: no key named '{}'", key), this);
  m_code = code ? static_cast<int>(*code) : 0;
}

void LogOnKey::Update() {
  if (m_code != 0 && input::Input::GetKeyDown(static_cast<input::KeyCode>(m_code))) Debug::Log(message, this);
}

}  // namespace vg::player
