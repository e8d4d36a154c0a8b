#include "platform/core/Guard.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/Object.h"

namespace vg {

void LogScriptException(std::string_view className, std::string_view method, const char* message) {
  Debug::LogError(fmt::format("{}.{}: {}", className, method, message));
}

void LogScriptException(const Object* target, std::string_view method, const char* message) {
  // The target may be dead by now (it destroyed itself before failing); its memory is still there.
  const std::string_view className = target != nullptr ? target->typeName() : std::string_view("Engine");
  Debug::LogError(fmt::format("{}.{}: {}", className, method, message), target);
}

}  // namespace vg
