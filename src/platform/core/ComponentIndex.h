#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace vg::detail {

// Checked `value[i]` for the small value types: an index past the components is an error, never a
// read outside the object.
template <class T, class E>
E& ComponentAt(T& value, int index, std::initializer_list<E T::*> members, const char* typeName) {
  if (index < 0 || index >= static_cast<int>(members.size())) {
    throw std::out_of_range(std::string("Invalid ") + typeName + " index");
  }
  return value.*(members.begin()[index]);
}

}  // namespace vg::detail
