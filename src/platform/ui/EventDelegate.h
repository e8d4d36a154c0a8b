#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

namespace vg {
template <class T>
class ClassBuilder;
}

namespace vg::ui {

// A callback a scene sets on a widget: a component and the name of one of its reflected methods.
struct EventDelegate {
  Ref<MonoBehaviour> target;
  std::string method;

  static void Reflect(ClassBuilder<EventDelegate>& c);
  // Calls it (guarded); a dead target or an unknown name does nothing.
  void Execute() const;
};

// A widget's change or click: the code's handlers, then the scene's callbacks.
void RaiseNotice(const Event<>& handlers, const std::vector<EventDelegate>& callbacks);

}  // namespace vg::ui
