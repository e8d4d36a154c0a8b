#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vg::ui {

// What one pointer of the event camera (the mouse, a touch or the controller) is on and pressed.
struct UITouch {
  Ref<GameObject> current;  // under the pointer; for the controller, the selection
  Ref<GameObject> last;     // where it was when the last pass ended
  Ref<GameObject> pressed;  // where the press that is still held went down
  float pressTime = 0.0f;   // real time of that press
};

}  // namespace vg::ui
