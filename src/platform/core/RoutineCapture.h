#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"

namespace vg {

class MonoBehaviour;

// One routine started by name: on which component, under which name, with which argument.
struct StartedRoutine {
  std::string ownerClass;  // the owning component's class
  int ownerInstanceId = 0;
  std::string name;
  Value argument;
};

// Collects every routine started by name while it lives, as LogCapture does for log lines; nests.
// Only starts that found their routine are noted (an unknown name, a wrong argument or an inactive
// object starts nothing and is not in it).
class RoutineCapture {
 public:
  RoutineCapture();
  ~RoutineCapture();
  RoutineCapture(const RoutineCapture&) = delete;
  RoutineCapture& operator=(const RoutineCapture&) = delete;

  const std::vector<StartedRoutine>& started() const { return m_started; }
  // The names started on that component, in order.
  std::vector<std::string> NamesOn(const MonoBehaviour& owner) const;
  void Clear() { m_started.clear(); }

  // Called by the by-name start; does nothing while no capture lives.
  static void Note(const MonoBehaviour& owner, std::string_view name, const Value& argument);

 private:
  std::vector<StartedRoutine> m_started;
};

}  // namespace vg
