#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace vg {

// The one optional argument of a by-name call (SendMessage, StartCoroutine by name, animation events).
using Value = std::variant<std::monostate, int, float, bool, std::string, Vector3, Ref<Object>>;

// "int", "float", ... for log lines.
std::string_view ValueTypeName(const Value& value);

}  // namespace vg
