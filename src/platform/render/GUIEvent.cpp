#include "platform/render/GUIEvent.h"

namespace vg {

GUIEvent& GUIEvent::current() {
  static GUIEvent event;
  return event;
}

}  // namespace vg
