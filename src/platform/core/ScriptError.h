#pragma once

#include <stdexcept>
#include <string>

namespace vg {

// Thrown by checked access (a dead Ref, an index out of range). The engine catches it at every boundary
// where it calls game code, logs one line and goes on with the next call.
class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vg
