#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventDelegate.h"

namespace vg::ui {

// The kit's static "current" of a widget class: the widget whose notice is being raised.
template <class T>
Ref<T>& CurrentOf() {
  static Ref<T> current;
  return current;
}

// Raises the notice with current set to the widget, restoring the one before (notices may nest).
template <class T>
void RaiseAsCurrent(Ref<T>& current, Ref<T> widget, const Event<>& handlers,
                    const std::vector<EventDelegate>& callbacks) {
  Ref<T> before = current;
  current = std::move(widget);
  RaiseNotice(handlers, callbacks);
  current = std::move(before);
}

}  // namespace vg::ui
