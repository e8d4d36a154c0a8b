#include "platform/ui/UICamera.h"

#include <memory>
#include <vector>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Guard.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UIKeyNavigation.h"

namespace vg::ui {
namespace {

using input::Input;
using input::KeyCode;

struct State {
  UICamera::KeyQuery keyDown;
  UICamera::KeyQuery keyUp;
  UICamera::KeyQuery key;
  UICamera::AxisQuery axis;
  UICamera::AnyKeyQuery anyKeyDown;
  UICamera::DirectionQuery direction;
  // Shared: a step or handler may replace itself while it runs.
  std::shared_ptr<const UICamera::InputStep> process;
  std::shared_ptr<const UICamera::KeyHandler> onNavigate;
  std::shared_ptr<const UICamera::PanHandler> onPan;
  std::shared_ptr<const UICamera::KeyHandler> onKey;
  Ref<GameObject> selected;
  Ref<GameObject> hovered;
  Ref<GameObject> tooltip;
  UIControlScheme scheme = UIControlScheme::Mouse;
  KeyCode currentKey = KeyCode::None;
  float nextEventTime = -1.0f;
  bool ignoreController = false;
  bool disableController = false;
  int touchId = 0;
  UITouch* touch = nullptr;
  UITouch controllerTouch;
  UITouch mouseTouch;
  int handledFrame = -1;
};

State& S() {
  static State state;
  return state;
}

constexpr int kMouseTouchId = -1;
// An axis counts as pushed past half way.
constexpr float kAxisPush = 0.5f;
// Key codes up to here are the keyboard's; then the mouse buttons, then the joysticks'.
constexpr int kLastKeyboardCode = 322;
constexpr int kLastMouseCode = 329;

template <class F>
std::shared_ptr<const F> Shared(F function) {
  return function ? std::make_shared<const F>(std::move(function)) : nullptr;
}

template <class F>
const F& Or(const std::shared_ptr<const F>& function) {
  static const F none;
  return function ? *function : none;
}

bool Usable(const GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

// A control whose colliders are all switched off takes no press or click (the menus grey buttons out
// that way); one without any collider takes them, as nothing is hit-tested headless.
bool TakesClicks(const GameObject* object) {
  if (!Usable(object)) return false;
  const std::vector<Ref<Collider>> colliders = object->GetComponents<Collider>();
  if (colliders.empty()) return true;
  for (const Ref<Collider>& collider : colliders) {
    if (collider->enabled()) return true;
  }
  return false;
}

// Moves a role (hovered, tooltip) to the object: the old holder hears false, the new one true.
void Replace(Ref<GameObject>& holder, const Ref<GameObject>& object, std::string_view message) {
  if (holder == object) return;
  const Ref<GameObject> old = holder;
  holder = object;
  UICamera::Notify(old, message, false);
  UICamera::Notify(object, message, true);
}

}  // namespace

void UICamera::Reflect(ClassBuilder<UICamera>& c) {
  c.Field("useMouse", &UICamera::m_useMouse);
  c.Field("useKeyboard", &UICamera::m_useKeyboard);
  c.Field("useController", &UICamera::m_useController);
  c.Field("submitKey0", &UICamera::m_submitKey0);
  c.Field("submitKey1", &UICamera::m_submitKey1);
  c.Field("horizontalAxisName", &UICamera::m_horizontalAxis);
  c.Field("verticalAxisName", &UICamera::m_verticalAxis);
  c.Field("horizontalPanAxisName", &UICamera::m_horizontalPanAxis);
  c.Field("verticalPanAxisName", &UICamera::m_verticalPanAxis);
  c.StaticReset([] { S() = State{}; });
}

bool UICamera::GetKeyDown(KeyCode key) { return S().keyDown ? S().keyDown(key) : Input::GetKeyDown(key); }
bool UICamera::GetKeyUp(KeyCode key) { return S().keyUp ? S().keyUp(key) : Input::GetKeyUp(key); }
bool UICamera::GetKey(KeyCode key) { return S().key ? S().key(key) : Input::GetKey(key); }
float UICamera::GetAxis(std::string_view axis) { return S().axis ? S().axis(axis) : Input::GetAxisRaw(axis); }
bool UICamera::GetAnyKeyDown() { return S().anyKeyDown ? S().anyKeyDown() : Input::anyKeyDown(); }
void UICamera::SetGetKeyDown(KeyQuery query) { S().keyDown = std::move(query); }
void UICamera::SetGetKeyUp(KeyQuery query) { S().keyUp = std::move(query); }
void UICamera::SetGetKey(KeyQuery query) { S().key = std::move(query); }
void UICamera::SetGetAxis(AxisQuery query) { S().axis = std::move(query); }
void UICamera::SetGetAnyKeyDown(AnyKeyQuery query) { S().anyKeyDown = std::move(query); }

int UICamera::ReadNavigationDirection(std::string_view axis) {
  State& s = S();
  if (s.direction) return s.direction(axis);
  const float value = axis.empty() ? 0.0f : GetAxis(axis);
  const int direction = value > kAxisPush ? 1 : (value < -kAxisPush ? -1 : 0);
  const float now = Time::realtimeSinceStartup();
  if (direction == 0 || now <= s.nextEventTime) return 0;
  s.currentKey = KeyCode::JoystickButton0;
  s.nextEventTime = now + kNavigationRepeat;
  return direction;
}

void UICamera::SetReadNavigationDirection(DirectionQuery query) { S().direction = std::move(query); }
void UICamera::SetProcessNonPointerInput(InputStep step) { S().process = Shared(std::move(step)); }

const UICamera::KeyHandler& UICamera::onNavigate() { return Or(S().onNavigate); }
void UICamera::SetOnNavigate(KeyHandler handler) { S().onNavigate = Shared(std::move(handler)); }
const UICamera::PanHandler& UICamera::onPan() { return Or(S().onPan); }
void UICamera::SetOnPan(PanHandler handler) { S().onPan = Shared(std::move(handler)); }
const UICamera::KeyHandler& UICamera::onKey() { return Or(S().onKey); }
void UICamera::SetOnKey(KeyHandler handler) { S().onKey = Shared(std::move(handler)); }

Ref<GameObject> UICamera::selectedObject() { return S().selected; }

void UICamera::SetSelectedObject(const Ref<GameObject>& object) {
  if (S().selected == object) return;
  const Ref<GameObject> old = S().selected;
  S().selected = object;
  Notify(old, "OnHover", false);
  Notify(old, "OnSelect", false);
  Notify(object, "OnSelect", true);
  Notify(object, "OnHover", true);
}

Ref<GameObject> UICamera::hoveredObject() { return S().hovered; }

void UICamera::SetHoveredObject(const Ref<GameObject>& object) { Replace(S().hovered, object, "OnHover"); }

UIControlScheme UICamera::currentScheme() { return S().scheme; }
void UICamera::SetCurrentScheme(UIControlScheme scheme) { S().scheme = scheme; }
KeyCode UICamera::currentKey() { return S().currentKey; }
void UICamera::SetCurrentKey(KeyCode key) { S().currentKey = key; }
float UICamera::nextEventTime() { return S().nextEventTime; }
void UICamera::SetNextEventTime(float seconds) { S().nextEventTime = seconds; }
bool UICamera::ignoreControllerInput() { return S().ignoreController; }
void UICamera::SetIgnoreControllerInput(bool value) { S().ignoreController = value; }
bool UICamera::disableController() { return S().disableController; }
void UICamera::SetDisableController(bool value) { S().disableController = value; }

Ref<GameObject> UICamera::controllerNavigationObject() {
  const Ref<GameObject> selected = S().selected;
  if (Usable(selected.get())) {
    const Ref<UIKeyNavigation> navigation = selected->GetComponent<UIKeyNavigation>();
    if (!navigation || navigation->isActiveAndEnabled()) return selected;
  }
  for (const Ref<UIKeyNavigation>& navigation : Object::FindObjectsOfType<UIKeyNavigation>()) {
    if (!navigation->startsSelected() || !navigation->isActiveAndEnabled()) continue;
    const Ref<GameObject> start(&navigation->gameObject());
    SetSelectedObject(start);
    return start;
  }
  return Usable(selected.get()) ? selected : Ref<GameObject>();
}

int UICamera::currentTouchID() { return S().touchId; }
void UICamera::SetCurrentTouchID(int id) { S().touchId = id; }
UITouch* UICamera::currentTouch() { return S().touch; }
void UICamera::SetCurrentTouch(UITouch* touch) { S().touch = touch; }
UITouch& UICamera::controllerTouch() { return S().controllerTouch; }

void UICamera::ProcessTouch(bool pressed, bool released) {
  UITouch* touch = S().touch;
  if (touch == nullptr) return;
  if (pressed) {
    touch->pressed = TakesClicks(touch->current.get()) ? touch->current : Ref<GameObject>();
    Notify(touch->pressed, "OnPress", true);
  }
  if (released) {
    const Ref<GameObject> down = std::move(touch->pressed);
    touch->pressed = {};
    Notify(down, "OnPress", false);
    if (down && down == touch->current) Notify(down, "OnClick");
  }
}

void UICamera::Notify(const Ref<GameObject>& object, std::string_view message, const Value& argument) {
  if (GameObject* o = object.get(); Usable(o))
    o->SendMessage(message, argument, SendMessageOptions::DontRequireReceiver);
}

void UICamera::ShowTooltip(const Ref<GameObject>& object) { Replace(S().tooltip, object, "OnTooltip"); }

Ref<GameObject> UICamera::tooltipObject() { return S().tooltip; }

std::span<const KeyCode> UICamera::keys() {
  static const std::vector<KeyCode> list = [] {
    std::vector<KeyCode> codes;
    for (int code = 1; code < input::kKeyCodeLimit; ++code) {
      if (!input::KeyCodeName(static_cast<KeyCode>(code)).empty())
        codes.push_back(static_cast<KeyCode>(code));
    }
    return codes;
  }();
  return list;
}

UICamera* UICamera::first() {
  for (const Ref<UICamera>& camera : Object::FindObjectsOfType<UICamera>()) {
    if (camera->isActiveAndEnabled()) return camera.get();
  }
  return nullptr;
}

bool UICamera::Click(const Ref<GameObject>& object) {
  const UICamera* camera = first();
  if (camera == nullptr || !camera->m_useMouse || !TakesClicks(object.get())) return false;
  State& s = S();
  s.scheme = UIControlScheme::Mouse;
  UITouch* outer = s.touch;
  const int outerId = s.touchId;
  s.touchId = kMouseTouchId;
  s.touch = &s.mouseTouch;
  s.mouseTouch.current = object;
  s.mouseTouch.pressTime = Time::realtimeSinceStartup();
  ProcessTouch(true, true);
  s.mouseTouch.last = object;
  s.touch = outer;
  s.touchId = outerId;
  return true;
}

void UICamera::Update() {
  // Several event cameras share one selection: the input is taken once a frame.
  if (S().handledFrame == Time::frameCount()) return;
  S().handledFrame = Time::frameCount();
  if (const std::shared_ptr<const InputStep> step = S().process) {
    (*step)(*this);
  } else {
    ProcessDefaultInput();
  }
  S().touch = nullptr;
}

void UICamera::ProcessDefaultInput() {
  State& s = S();
  s.touchId = kControllerTouchId;
  s.touch = &s.controllerTouch;
  UITouch& touch = s.controllerTouch;
  const bool controller = m_useController && !s.ignoreController;
  const bool keyboardSubmit = m_useKeyboard && GetKeyDown(m_submitKey0);
  const bool controllerSubmit = controller && GetKeyDown(m_submitKey1);
  if (keyboardSubmit || controllerSubmit) {
    s.currentKey = controllerSubmit ? m_submitKey1 : m_submitKey0;
    if (controllerSubmit) s.scheme = UIControlScheme::Controller;
    touch.pressTime = Time::realtimeSinceStartup();
    touch.current = controllerNavigationObject();
    // A submit key clicks as it goes down.
    ProcessTouch(true, true);
    touch.last = touch.current;
  }
  int vertical = 0;
  int horizontal = 0;
  if (m_useKeyboard) {
    vertical = (GetKeyDown(KeyCode::UpArrow) ? 1 : 0) - (GetKeyDown(KeyCode::DownArrow) ? 1 : 0);
    if (vertical == 0)
      horizontal = (GetKeyDown(KeyCode::RightArrow) ? 1 : 0) - (GetKeyDown(KeyCode::LeftArrow) ? 1 : 0);
    // A held arrow also pushes the named axes: it repeats from there, after the repeat time.
    if (vertical != 0 || horizontal != 0) s.nextEventTime = Time::realtimeSinceStartup() + kNavigationRepeat;
  }
  if (vertical == 0 && horizontal == 0 && controller && !s.disableController) {
    vertical = ReadNavigationDirection(m_verticalAxis);
    if (vertical == 0) horizontal = ReadNavigationDirection(m_horizontalAxis);
    if (vertical != 0 || horizontal != 0) s.scheme = UIControlScheme::Controller;
  }
  KeyCode navigationKey = KeyCode::None;
  if (vertical != 0) {
    navigationKey = vertical > 0 ? KeyCode::UpArrow : KeyCode::DownArrow;
  } else if (horizontal != 0) {
    navigationKey = horizontal > 0 ? KeyCode::RightArrow : KeyCode::LeftArrow;
  }
  if (navigationKey != KeyCode::None) NavigateStep(navigationKey);
  if (controller) PanStep();
  KeyStep(navigationKey);
}

void UICamera::NavigateStep(KeyCode key) {
  HideTooltip();
  UITouch& touch = S().controllerTouch;
  touch.current = controllerNavigationObject();
  if (GameObject* object = touch.current.get()) {
    if (const auto handler = S().onNavigate) Guarded(this, "onNavigate", [&] { (*handler)(*object, key); });
    Notify(touch.current, "OnNavigate", static_cast<int>(key));
  }
}

void UICamera::PanStep() {
  const float x = m_horizontalPanAxis.empty() ? 0.0f : GetAxis(m_horizontalPanAxis);
  const float y = m_verticalPanAxis.empty() ? 0.0f : GetAxis(m_verticalPanAxis);
  if (x == 0.0f && y == 0.0f) return;
  HideTooltip();
  S().scheme = UIControlScheme::Controller;
  UITouch& touch = S().controllerTouch;
  touch.current = controllerNavigationObject();
  GameObject* object = touch.current.get();
  if (object == nullptr) return;
  const Vector2 delta = Vector2(x, y) * Time::unscaledDeltaTime();
  if (const auto handler = S().onPan) Guarded(this, "onPan", [&] { (*handler)(*object, delta); });
  Notify(touch.current, "OnPan", Vector3(delta.x, delta.y, 0.0f));
}

void UICamera::KeyStep(KeyCode navigationKey) {
  if (!GetAnyKeyDown()) return;
  State& s = S();
  const bool controller = m_useController && !s.ignoreController;
  const Ref<GameObject> target =
      Usable(s.controllerTouch.current.get()) ? s.controllerTouch.current : s.selected;
  for (const KeyCode key : keys()) {
    if (key == navigationKey || !GetKeyDown(key)) continue;
    const int code = static_cast<int>(key);
    if (!m_useKeyboard && code <= kLastKeyboardCode) continue;
    if (code > kLastMouseCode && !controller) continue;
    if (code > kLastKeyboardCode && code <= kLastMouseCode && !m_useMouse) continue;
    s.currentKey = key;
    if (const auto handler = s.onKey; handler && Usable(target.get()))
      Guarded(this, "onKey", [&] { (*handler)(*target, key); });
    Notify(target, "OnKey", code);
  }
}

}  // namespace vg::ui
