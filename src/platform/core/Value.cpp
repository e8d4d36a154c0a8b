#include "platform/core/Value.h"

namespace vg {

std::string_view ValueTypeName(const Value& value) {
  constexpr std::string_view names[] = {"none", "int", "float", "bool", "string", "Vector3", "object"};
  return names[value.index()];
}

}  // namespace vg
