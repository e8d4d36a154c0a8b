#include "LogOnStart.h"

#include "platform/core/Core.h"

namespace vg::app {

void LogOnStart::Reflect(ClassBuilder<LogOnStart>& c) { c.Field("message", &LogOnStart::message); }

void LogOnStart::Start() { Debug::Log(message, this); }

}  // namespace vg::app
