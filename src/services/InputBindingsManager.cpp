#include "services/InputBindingsManager.h"

#include <algorithm>
#include <initializer_list>

#include "platform/core/Core.h"

#include <fmt/format.h>

#include "menus/HierarchyTextBinder.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/RunTrace.h"
#include "platform/input/Input.h"
#include "platform/input/InputManager.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "services/HudMenuManager.h"
#include "services/PersistentSession.h"

namespace vg {
namespace {

using input::BindingSourceType;
using input::InputControlType;
using input::Key;
using input::KeyCode;
using input::Mouse;

// Each key is a binding of its own.
void AddDefaults(input::PlayerAction& action, std::initializer_list<Key> keys,
                 std::initializer_list<InputControlType> controls = {}, Mouse mouse = Mouse::None) {
  for (const Key key : keys) action.AddDefaultBinding(key);
  for (const InputControlType control : controls) action.AddDefaultBinding(control);
  if (mouse != Mouse::None) action.AddDefaultBinding(mouse);
}

// Controller names are counted as the engine counts text, in UTF-16 units: one per character, two for
// one beyond the basic plane (a four-byte UTF-8 sequence).
int Utf16Length(std::string_view text) {
  int length = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) length += byte >= 0xF0 ? 2 : 1;
  }
  return length;
}

bool IsKeyOrMouse(BindingSourceType type) {
  return type == BindingSourceType::KeyBindingSource || type == BindingSourceType::MouseBindingSource;
}

// The key-binding row's label that shows the row's binding, or null when the HUD lacks it.
Ref<ui::UILabel> RebindLabel() {
  const Ref<HudMenuManager>& hud = HudMenuManager::instance;
  if (!hud || !InRange(hud->optionPages, 1)) return {};
  const Ref<GameObject>& page = hud->optionPages[1];
  if (!page) return {};
  const Ref<ui::UIGrid> list = page->GetComponentInChildren<ui::UIGrid>();
  if (!list || hud->rebindRow < 0 || hud->rebindRow >= list->transform().childCount()) return {};
  const Ref<Transform> row = list->transform().GetChild(hud->rebindRow);
  if (row->childCount() <= 3) return {};
  return row->GetChild(3)->GetComponent<ui::UILabel>();
}

}  // namespace

void InputBindingsManager::Reflect(ClassBuilder<InputBindingsManager>& c) {
  c.Field("boundTexts", &InputBindingsManager::boundTexts);
  c.Field("alternateLayout", &InputBindingsManager::alternateLayout);
  c.Field("controllerMode", &InputBindingsManager::controllerMode);
  c.Field("joystickPresent", &InputBindingsManager::joystickPresent);
  c.Method("InstallDefaultBindings", &InputBindingsManager::InstallDefaultBindings);
  c.Method("CheckJoysticks", &InputBindingsManager::CheckJoysticks);
  c.Method("SaveBindings", &InputBindingsManager::SaveBindings);
  c.Method("LoadBindings", &InputBindingsManager::LoadBindings);
  c.Method("ScanJoystickNames", &InputBindingsManager::ScanJoystickNames);
  c.Method("RefreshBoundTexts", &InputBindingsManager::RefreshBoundTexts);
  c.Coroutine("RefreshBoundTextsRoutine", &InputBindingsManager::RefreshBoundTextsRoutine);
  RegisterInstance(c);
}

void InputBindingsManager::Awake() {
  BecomeInstance();
  if (!PlayerPrefs::HasKey(PreferenceKeys::kBindingsFormatKey)) {
    PlayerPrefs::DeleteKey(kBindingsKey);
    PlayerPrefs::SetInt(PreferenceKeys::kBindingsFormatKey, kBindingsFormat);
  }
}

void InputBindingsManager::Start() {
  activeDevice = input::InputManager::activeDevice();
  if (PlayerPrefs::HasKey(kBindingsKey)) {
    LoadStoredBindings();
  } else {
    InstallDefaultBindings();
    RunTrace::Note("controls", "default bindings stored");
  }

  input::BindingListenOptions& listen = actions.listenOptions;
  listen.includeControllers = false;
  listen.includeUnknownControllers = false;
  listen.includeNonStandardControls = false;
  listen.includeMouseButtons = false;
  listen.includeKeys = true;
  listen.includeModifiersAsFirstClassKeys = true;
  listen.maxAllowedBindingsPerType = 1;
  listen.OnBindingAdded.Add(this, &InputBindingsManager::OnRebindComplete);

  input::InputManager::OnDeviceAttached().Add(this, &InputBindingsManager::OnDeviceChanged);
  input::InputManager::OnDeviceDetached().Add(this, &InputBindingsManager::OnDeviceChanged);
  input::InputManager::OnActiveDeviceChanged().Add(this, &InputBindingsManager::OnDeviceChanged);
  CheckJoysticks();

  // Through the instance, so that the engine's own key state answers once no manager is left.
  ui::UICamera::SetGetKeyDown(
      [](KeyCode key) { return instance ? instance->UiKeyDown(key) : input::Input::GetKeyDown(key); });
  ui::UICamera::SetGetKeyUp(
      [](KeyCode key) { return instance ? instance->UiKeyUp(key) : input::Input::GetKeyUp(key); });
  ui::UICamera::SetGetKey(
      [](KeyCode key) { return instance ? instance->UiKeyHeld(key) : input::Input::GetKey(key); });

  if (PersistentSession::instance) controllerMode = PersistentSession::instance->inputMode;
}

void InputBindingsManager::Update() {
  if (!PersistentSession::instance) return;
  PersistentSession& session = *PersistentSession::instance;
  const BindingSourceType last = actions.lastInputType();
  if (controllerMode == 1) {
    if (!IsKeyOrMouse(last)) return;
    ScheduleRefresh();
    session.inputMode = 0;
    CheckJoysticks();
    controllerMode = 0;
    RunTrace::Note("controls", "keyboard and mouse");
    return;
  }
  // Any mode but the controller's is keyboard and mouse.
  joystickPresent = false;
  session.inputMode = 0;
  if (last != BindingSourceType::DeviceBindingSource) return;
  ScheduleRefresh();
  session.inputMode = 1;
  controllerMode = 1;
  RunTrace::Note("controls", "controller");
}

void InputBindingsManager::OnEnable() {
  if (m_refreshPending) RefreshBoundTexts();
}

void InputBindingsManager::OnDestroy() {
  actions.listenOptions.OnBindingAdded.Remove(this, &InputBindingsManager::OnRebindComplete);
  input::InputManager::OnDeviceAttached().Remove(this, &InputBindingsManager::OnDeviceChanged);
  input::InputManager::OnDeviceDetached().Remove(this, &InputBindingsManager::OnDeviceChanged);
  input::InputManager::OnActiveDeviceChanged().Remove(this, &InputBindingsManager::OnDeviceChanged);
}

void InputBindingsManager::InstallDefaultBindings() {
  AddDefaultBindings();
  SaveBindings();
}

void InputBindingsManager::LoadStoredBindings() {
  AddDefaultBindings();
  if (LoadBindings()) {
    // An older text (without the end marker) is stored again in today's form, so a later cut shows.
    if (bindingsText != actions.Save()) SaveBindings();
    RunTrace::Note("controls", "stored bindings loaded");
    return;
  }
  // The first damaged copy may be the only record of the player's own bindings: a later damage never
  // replaces it, as with damaged save and preference files.
  const bool olderKept = PlayerPrefs::HasKey(kDamagedBindingsKey);
  if (olderKept) {
    Debug::LogWarning(
        fmt::format("InputBindingsManager: an older damaged bindings text is kept as {}; "
                    "this damaged text is not kept",
                    kDamagedBindingsKey));
  } else {
    PlayerPrefs::CopyKey(kBindingsKey, kDamagedBindingsKey);
  }
  SaveBindings();
  RunTrace::Note("controls",
                 fmt::format("stored bindings damaged: repaired with the defaults, {} kept as {}",
                             olderKept ? "an older damaged text" : "the damaged text", kDamagedBindingsKey));
}

void InputBindingsManager::AddDefaultBindings() {
  GameInputActions& a = actions;
  using C = InputControlType;
  AddDefaults(a.moveLeft, {Key::A}, {C::DPadLeft, C::LeftStickLeft});
  AddDefaults(a.moveRight, {Key::D}, {C::DPadRight, C::LeftStickRight});
  AddDefaults(a.moveUp, {Key::W}, {C::DPadUp, C::LeftStickUp});
  AddDefaults(a.moveDown, {Key::S}, {C::DPadDown, C::LeftStickDown});
  AddDefaults(a.submit, {Key::Return});
  AddDefaults(a.jump, {GameInputActions::kDefaultJumpKey}, {C::Action1});
  AddDefaults(a.crouch, {Key::C}, {C::LeftTrigger});
  AddDefaults(a.lookUp, {Key::Period}, {C::RightStickUp});
  AddDefaults(a.lookDown, {Key::Comma}, {C::RightStickDown});
  AddDefaults(a.pause, {Key::Escape}, {C::Menu, C::Options, C::Start});
  AddDefaults(a.progressMenu, {Key::M});
  AddDefaults(a.interact, {Key::E}, {C::Action2});
  AddDefaults(a.attack, {Key::J}, {C::Action3}, Mouse::LeftButton);
  AddDefaults(a.recharge, {Key::Q}, {C::RightTrigger});
  AddDefaults(a.useItem, {Key::K}, {C::Action4}, Mouse::RightButton);
  AddDefaults(a.nextItem, {Key::RightBracket}, {C::RightBumper});
  AddDefaults(a.previousItem, {Key::LeftBracket}, {C::LeftBumper});
  AddDefaults(a.selectItem1, {Key::Alpha1, Key::Pad1});
  AddDefaults(a.selectItem2, {Key::Alpha2, Key::Pad2});
  AddDefaults(a.selectItem3, {Key::Alpha3, Key::Pad3});
  AddDefaults(a.selectItem4, {Key::Alpha4, Key::Pad4});
  AddDefaults(a.selectItem5, {Key::Alpha5, Key::Pad5});
  AddDefaults(a.quickSave, {Key::F5});
  AddDefaults(a.cameraUp, {}, {C::RightStickUp}, Mouse::PositiveY);
  AddDefaults(a.cameraDown, {}, {C::RightStickDown}, Mouse::NegativeY);
  AddDefaults(a.cameraLeft, {}, {C::RightStickLeft}, Mouse::NegativeX);
  AddDefaults(a.cameraRight, {}, {C::RightStickRight}, Mouse::PositiveX);
}

void InputBindingsManager::CheckJoysticks() {
  const auto& devices = input::InputManager::devices();
  // A detached controller counts as none, so prompts never show the icons of one that is gone.
  const bool attached =
      activeDevice && std::find(devices.begin(), devices.end(), activeDevice) != devices.end();
  if (!attached) activeDevice = devices.empty() ? input::InputDevice::Null() : devices.front();
  ScanJoystickNames();
}

void InputBindingsManager::ScanJoystickNames() {
  const auto& names = input::Input::GetJoystickNames();
  joystickPresent = std::any_of(names.begin(), names.end(), [](const std::string& name) {
    return Utf16Length(name) == kAltIconPadNameLength;
  });
}

void InputBindingsManager::OnRebindComplete(input::PlayerAction&, const input::BindingSource& binding) {
  // The label is only shown; the new binding is stored and the menus get their input back whatever
  // the HUD holds.
  if (const Ref<ui::UILabel> label = RebindLabel()) {
    label->SetText(binding.Name());
  } else if (HudMenuManager::instance) {
    Debug::LogWarning(
        fmt::format("InputBindingsManager: the HUD has no key-binding row {} to show the new binding in",
                    HudMenuManager::instance->rebindRow),
        this);
  } else {
    Debug::LogWarning("InputBindingsManager: no HUD to show the new binding in", this);
  }
  if (HudMenuManager::instance && HudMenuManager::instance->eventCamera) {
    HudMenuManager::instance->eventCamera->SetEnabled(true);
  }
  SaveBindings();
}

void InputBindingsManager::OnDeviceChanged(const input::InputDevicePtr&) { CheckJoysticks(); }

void InputBindingsManager::SaveBindings() {
  bindingsText = actions.Save();
  PlayerPrefs::SetString(kBindingsKey, bindingsText);
}

bool InputBindingsManager::LoadBindings() {
  if (!PlayerPrefs::HasKey(kBindingsKey)) return false;
  bindingsText = PlayerPrefs::GetString(kBindingsKey);
  return actions.Load(bindingsText);
}

void InputBindingsManager::RefreshBoundTexts() {
  m_refreshPending = false;
  for (const Ref<HierarchyTextBinder>& binder : boundTexts) {
    if (binder) binder->ApplyTexts();
  }
}

void InputBindingsManager::ScheduleRefresh() {
  m_refreshPending = true;
  StartCoroutine(RefreshBoundTextsRoutine());
}

Coroutine InputBindingsManager::RefreshBoundTextsRoutine() {
  co_await WaitForSecondsRealtime{kRefreshDelay};
  RefreshBoundTexts();
}

bool InputBindingsManager::UiKeyDown(KeyCode key) const {
  if (key == KeyCode::Return) return actions.submit.WasPressed();
  if (key == KeyCode::JoystickButton0) return actions.jump.WasPressed();
  return input::Input::GetKeyDown(key);
}

bool InputBindingsManager::UiKeyUp(KeyCode key) const {
  if (key == KeyCode::Return) return actions.submit.WasReleased();
  if (key == KeyCode::JoystickButton0) return actions.jump.WasReleased();
  return input::Input::GetKeyUp(key);
}

bool InputBindingsManager::UiKeyHeld(KeyCode key) const {
  if (key == KeyCode::Return) return actions.submit.IsPressed();
  if (key == KeyCode::JoystickButton0) return actions.jump.IsPressed();
  return input::Input::GetKey(key);
}

}  // namespace vg
