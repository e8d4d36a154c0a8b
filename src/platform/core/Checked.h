#pragma once

#include <fmt/format.h>
#include <cstddef>

#include "platform/core/ScriptError.h"

namespace vg {

// Checked element access for lists the scenes configure: a bad index is a ScriptError, never a crash.
template <class List>
decltype(auto) At(List& list, std::ptrdiff_t index) {
  const auto size = static_cast<std::ptrdiff_t>(std::size(list));
  if (index < 0 || index >= size) {
    throw ScriptError(fmt::format("Index {} is out of range of a list of {}", index, size));
  }
  return list[static_cast<std::size_t>(index)];
}

template <class List>
bool InRange(const List& list, std::ptrdiff_t index) {
  return index >= 0 && index < static_cast<std::ptrdiff_t>(std::size(list));
}

}  // namespace vg
