#include "platform/input/InputManager.h"

#include <algorithm>

namespace vg::input {
namespace {

struct State {
  std::vector<InputDevicePtr> devices;
  InputDevicePtr active = InputDevice::Null();
  Event<const InputDevicePtr&> attached{"InputManager.OnDeviceAttached"};
  Event<const InputDevicePtr&> detached{"InputManager.OnDeviceDetached"};
  Event<const InputDevicePtr&> activeChanged{"InputManager.OnActiveDeviceChanged"};
};

State& S() {
  static State state;
  return state;
}

// By value: the handlers may change the device list the caller's device lives in.
void SetActive(InputDevicePtr device) {
  if (S().active == device) return;
  S().active = device;
  S().activeChanged.Raise(device);
}

}  // namespace

const InputDevicePtr& InputManager::activeDevice() { return S().active; }
const std::vector<InputDevicePtr>& InputManager::devices() { return S().devices; }

void InputManager::AttachDevice(InputDevicePtr device) {
  if (!device || device->isNull()) return;
  auto& devices = S().devices;
  if (std::find(devices.begin(), devices.end(), device) != devices.end()) return;
  devices.push_back(device);
  S().attached.Raise(device);
  if (S().active->isNull()) SetActive(device);
}

void InputManager::DetachDevice(const InputDevicePtr& device) {
  auto& devices = S().devices;
  const auto it = std::find(devices.begin(), devices.end(), device);
  if (it == devices.end()) return;
  const InputDevicePtr gone = *it;  // the handlers may drop the caller's last pointer
  devices.erase(it);
  S().detached.Raise(gone);
  if (S().active == gone) SetActive(devices.empty() ? InputDevice::Null() : devices.front());
}

Event<const InputDevicePtr&>& InputManager::OnDeviceAttached() { return S().attached; }
Event<const InputDevicePtr&>& InputManager::OnDeviceDetached() { return S().detached; }
Event<const InputDevicePtr&>& InputManager::OnActiveDeviceChanged() { return S().activeChanged; }

void InputManager::Update(int frame) {
  const InputDevicePtr* latest = nullptr;
  for (const InputDevicePtr& device : S().devices) {
    device->Sample(frame);
    if (device->lastChangeFrame() == frame && latest == nullptr) latest = &device;
  }
  if (latest != nullptr) SetActive(*latest);
}

void InputManager::Reset() {
  S().devices.clear();
  S().active = InputDevice::Null();
  S().attached.Clear();
  S().detached.Clear();
  S().activeChanged.Clear();
}

}  // namespace vg::input
