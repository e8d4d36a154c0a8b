#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/input/InputDevice.h"

namespace vg::input {

// The kit's devices: the attached controllers and the active one, which is the device that last changed
// a control (the null device while none is attached). Engine state: a new Engine starts with none.
class InputManager {
 public:
  static const InputDevicePtr& activeDevice();
  static const std::vector<InputDevicePtr>& devices();

  static void AttachDevice(InputDevicePtr device);  // attaching one twice does nothing
  static void DetachDevice(const InputDevicePtr& device);

  static Event<const InputDevicePtr&>& OnDeviceAttached();
  static Event<const InputDevicePtr&>& OnDeviceDetached();
  static Event<const InputDevicePtr&>& OnActiveDeviceChanged();

  // Engine side: samples every device and picks the active one (start of each frame).
  static void Update(int frame);
  static void Reset();
};

}  // namespace vg::input
