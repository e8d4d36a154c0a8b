#include "platform/ui/EventDelegate.h"

#include <fmt/format.h>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Debug.h"
#include "platform/core/Guard.h"

namespace vg::ui {

void EventDelegate::Reflect(ClassBuilder<EventDelegate>& c) {
  c.Field("target", &EventDelegate::target);
  c.Field("method", &EventDelegate::method);
}

void EventDelegate::Execute() const {
  MonoBehaviour* component = target.get();
  if (component == nullptr) return;
  const MethodInfo* info = component->classInfo() ? component->classInfo()->FindMethod(method) : nullptr;
  if (info == nullptr) {
    Debug::LogVerbose(fmt::format("{} has no method named {} to call", component->typeName(), method),
                      component);
    return;
  }
  Guarded(component, info->name, [&] { info->invoke(*component, {}); });
}

void RaiseNotice(const Event<>& handlers, const std::vector<EventDelegate>& callbacks) {
  handlers.Raise();
  // A callback may change the list: each runs from its own copy.
  for (std::size_t i = 0; i < callbacks.size(); ++i) {
    const EventDelegate callback = callbacks[i];
    callback.Execute();
  }
}

}  // namespace vg::ui
