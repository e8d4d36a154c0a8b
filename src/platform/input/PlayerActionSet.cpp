#include "platform/input/PlayerActionSet.h"

#include <algorithm>

#include "platform/input/BindingsText.h"
#include "platform/input/Input.h"
#include "platform/input/InputManager.h"

namespace vg::input {
namespace {

std::vector<PlayerActionSet*>& LiveSets() {
  static std::vector<PlayerActionSet*> sets;
  return sets;
}

InputDeviceClass ClassOf(BindingSourceType type, const InputDevice& device) {
  switch (type) {
    case BindingSourceType::DeviceBindingSource:
      return device.deviceClass();
    case BindingSourceType::KeyBindingSource:
      return InputDeviceClass::Keyboard;
    case BindingSourceType::MouseBindingSource:
      return InputDeviceClass::Mouse;
    default:
      return InputDeviceClass::Unknown;
  }
}

// One side's modifier as the either-side key, for combinations.
Key EitherSide(Key key) {
  if (key < Key::LeftShift || key > Key::RightControl) return key;
  return static_cast<Key>(static_cast<int>(Key::Shift) +
                          (static_cast<int>(key) - static_cast<int>(Key::LeftShift)) % 4);
}

}  // namespace

PlayerActionSet::PlayerActionSet() { LiveSets().push_back(this); }

PlayerActionSet::~PlayerActionSet() {
  auto& sets = LiveSets();
  sets.erase(std::remove(sets.begin(), sets.end(), this), sets.end());
}

PlayerAction& PlayerActionSet::CreatePlayerAction(std::string name) {
  m_actions.push_back(std::make_unique<PlayerAction>(std::move(name), *this));
  return *m_actions.back();
}

PlayerOneAxisAction& PlayerActionSet::CreateOneAxisPlayerAction(PlayerAction& negative,
                                                                PlayerAction& positive) {
  m_oneAxisActions.push_back(std::make_unique<PlayerOneAxisAction>(negative, positive));
  return *m_oneAxisActions.back();
}

PlayerAction* PlayerActionSet::FindAction(std::string_view name) const {
  for (const auto& action : m_actions) {
    if (action->name() == name) return action.get();
  }
  return nullptr;
}

std::string PlayerActionSet::Save() const { return WriteBindingsText(*this); }
bool PlayerActionSet::Load(std::string_view text) { return ReadBindingsText(text, *this); }

const InputDevicePtr& PlayerActionSet::activeDevice() const {
  return m_device ? m_device : InputManager::activeDevice();
}

void PlayerActionSet::UpdateAll(int frame) {
  (void)frame;
  // By index: a binding-added handler may make a new set.
  auto& sets = LiveSets();
  for (std::size_t i = 0; i < sets.size(); ++i) sets[i]->Update();
}

void PlayerActionSet::Listen(PlayerAction* action, std::optional<BindingSource> replacing) {
  m_listening = action;
  m_replacing = std::move(replacing);
}

void PlayerActionSet::Update() {
  PlayerAction* rebound = nullptr;
  if (m_listening != nullptr) {
    // Listening starts after the call, so the press that asked for it (a menu click) is not taken.
    if (const std::optional<BindingSource> found = DetectBinding()) {
      PlayerAction& action = *m_listening;
      const BindingSource binding = *found;
      const bool added = action.AddListened(binding, m_replacing ? &*m_replacing : nullptr,
                                            listenOptions.maxAllowedBindingsPerType);
      Listen(nullptr, std::nullopt);
      if (added) rebound = &action;
      if (added) listenOptions.OnBindingAdded.Raise(action, binding);
    }
  }
  const InputDevice& device = *activeDevice();
  for (const auto& action : m_actions) {
    const BindingSourceType started = action->Update(device);
    if (action.get() == rebound) action->Settle();
    if (started != BindingSourceType::None) {
      m_lastInputType = started;
      m_lastDeviceClass = ClassOf(started, device);
    }
  }
  for (const auto& axis : m_oneAxisActions) axis->Update();
}

std::optional<BindingSource> PlayerActionSet::DetectBinding() const {
  const BindingListenOptions& o = listenOptions;
  if (o.includeKeys) {
    std::array<Key, BindingSource::kMaxKeys> combo{};
    int count = 0;
    std::optional<Key> pressed;
    for (int code = 1; code < kKeyCodeLimit; ++code) {
      const std::optional<Key> key = KeyOf(static_cast<KeyCode>(code));
      if (!key) continue;
      const bool down = Input::GetKeyDown(static_cast<KeyCode>(code));
      if (IsModifier(*key) && !o.includeModifiersAsFirstClassKeys) {
        // Held modifiers join the next key as its combination.
        if (Input::GetKey(static_cast<KeyCode>(code)) && count < BindingSource::kMaxKeys - 1) {
          combo[static_cast<std::size_t>(count++)] = EitherSide(*key);
        }
        continue;
      }
      if (down && !pressed) pressed = key;
    }
    if (pressed) {
      combo[static_cast<std::size_t>(count++)] = *pressed;
      return BindingSource::KeyCombo(combo, count);
    }
  }
  if (o.includeMouseButtons) {
    for (int control = 1; control < kMouseLimit; ++control) {
      const int button = MouseButtonIndex(static_cast<Mouse>(control));
      if (button >= 0 && Input::GetMouseButtonDown(button))
        return BindingSource::MouseControl(static_cast<Mouse>(control));
    }
  }
  const InputDevice& device = *activeDevice();
  if (o.includeControllers && !device.isNull() && (device.isKnown() || o.includeUnknownControllers)) {
    for (int slot = 1; slot < kControlSlots; ++slot) {
      const InputControlType control = ControlOfSlot(slot);
      if (ControlSlot(control) != slot || !device.WasPressed(control)) continue;
      if (IsStandardControl(control) || o.includeNonStandardControls) return BindingSource::Control(control);
    }
  }
  return std::nullopt;
}

}  // namespace vg::input
