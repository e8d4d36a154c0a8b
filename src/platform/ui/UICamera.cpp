#include "platform/ui/UICamera.h"

#include <cmath>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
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
  Ref<GameObject> selected;
  Ref<GameObject> hovered;
  UIControlScheme scheme = UIControlScheme::Mouse;
  int handledFrame = -1;
};

State& S() {
  static State state;
  return state;
}

void Tell(const Ref<GameObject>& object, std::string_view message, bool value) {
  if (GameObject* o = object.get())
    o->SendMessage(message, Value(value), SendMessageOptions::DontRequireReceiver);
}

void Tell(const Ref<GameObject>& object, std::string_view message) {
  if (GameObject* o = object.get()) o->SendMessage(message, SendMessageOptions::DontRequireReceiver);
}

// An axis counts as pushed past half way; a push is its first frame there on that side.
constexpr float kAxisPush = 0.5f;
float Side(float value) { return value >= kAxisPush ? 1.0f : (value <= -kAxisPush ? -1.0f : 0.0f); }
float Pushed(float now, float last) { return Side(now) != Side(last) ? Side(now) : 0.0f; }

}  // namespace

void UICamera::Reflect(ClassBuilder<UICamera>& c) {
  c.Field("useMouse", &UICamera::m_useMouse);
  c.Field("useKeyboard", &UICamera::m_useKeyboard);
  c.Field("useController", &UICamera::m_useController);
  c.Field("submitKey0", &UICamera::m_submitKey0);
  c.Field("submitKey1", &UICamera::m_submitKey1);
  c.Field("horizontalAxisName", &UICamera::m_horizontalAxis);
  c.Field("verticalAxisName", &UICamera::m_verticalAxis);
  c.StaticReset([] { S() = State{}; });
}

bool UICamera::GetKeyDown(KeyCode key) { return S().keyDown ? S().keyDown(key) : Input::GetKeyDown(key); }
bool UICamera::GetKeyUp(KeyCode key) { return S().keyUp ? S().keyUp(key) : Input::GetKeyUp(key); }
bool UICamera::GetKey(KeyCode key) { return S().key ? S().key(key) : Input::GetKey(key); }
float UICamera::GetAxis(std::string_view axis) { return S().axis ? S().axis(axis) : Input::GetAxisRaw(axis); }
void UICamera::SetGetKeyDown(KeyQuery query) { S().keyDown = std::move(query); }
void UICamera::SetGetKeyUp(KeyQuery query) { S().keyUp = std::move(query); }
void UICamera::SetGetKey(KeyQuery query) { S().key = std::move(query); }
void UICamera::SetGetAxis(AxisQuery query) { S().axis = std::move(query); }

Ref<GameObject> UICamera::selectedObject() { return S().selected; }

void UICamera::SetSelectedObject(const Ref<GameObject>& object) {
  if (S().selected == object) return;
  const Ref<GameObject> old = S().selected;
  S().selected = object;
  Tell(old, "OnHover", false);
  Tell(old, "OnSelect", false);
  Tell(object, "OnSelect", true);
  Tell(object, "OnHover", true);
}

Ref<GameObject> UICamera::hoveredObject() { return S().hovered; }

void UICamera::SetHoveredObject(const Ref<GameObject>& object) {
  if (S().hovered == object) return;
  const Ref<GameObject> old = S().hovered;
  S().hovered = object;
  Tell(old, "OnHover", false);
  Tell(object, "OnHover", true);
}

UIControlScheme UICamera::currentScheme() { return S().scheme; }

UICamera* UICamera::first() {
  for (const Ref<UICamera>& camera : Object::FindObjectsOfType<UICamera>()) {
    if (camera->isActiveAndEnabled()) return camera.get();
  }
  return nullptr;
}

bool UICamera::Click(const Ref<GameObject>& object) {
  const UICamera* camera = first();
  if (camera == nullptr || !camera->m_useMouse || !object) return false;
  S().scheme = UIControlScheme::Mouse;
  Tell(object, "OnPress", true);
  Tell(object, "OnPress", false);
  Tell(object, "OnClick");
  return true;
}

void UICamera::Update() {
  // Several event cameras share one selection: the input is taken once a frame.
  if (S().handledFrame == Time::frameCount()) return;
  S().handledFrame = Time::frameCount();
  const bool submit =
      (m_useKeyboard && GetKeyDown(m_submitKey0)) || (m_useController && GetKeyDown(m_submitKey1));
  if (m_useController && GetKeyDown(m_submitKey1)) S().scheme = UIControlScheme::Controller;
  float horizontal = 0.0f;
  float vertical = 0.0f;
  if (m_useKeyboard) {
    horizontal +=
        (GetKeyDown(KeyCode::RightArrow) ? 1.0f : 0.0f) - (GetKeyDown(KeyCode::LeftArrow) ? 1.0f : 0.0f);
    vertical += (GetKeyDown(KeyCode::UpArrow) ? 1.0f : 0.0f) - (GetKeyDown(KeyCode::DownArrow) ? 1.0f : 0.0f);
  }
  const float axisX = m_useController ? GetAxis(m_horizontalAxis) : 0.0f;
  const float axisY = m_useController ? GetAxis(m_verticalAxis) : 0.0f;
  if (horizontal == 0.0f && vertical == 0.0f) {
    horizontal = Pushed(axisX, m_lastHorizontal);
    vertical = Pushed(axisY, m_lastVertical);
    if (horizontal != 0.0f || vertical != 0.0f) S().scheme = UIControlScheme::Controller;
  }
  m_lastHorizontal = axisX;
  m_lastVertical = axisY;
  if (horizontal != 0.0f || vertical != 0.0f) Navigate(horizontal, vertical);
  if (submit && S().selected) Tell(S().selected, "OnClick");
}

void UICamera::Navigate(float horizontal, float vertical) {
  GameObject* selected = S().selected.get();
  if (selected == nullptr) return;
  const Ref<UIKeyNavigation> navigation = selected->GetComponent<UIKeyNavigation>();
  if (!navigation || !navigation->isActiveAndEnabled()) return;
  const UINavigationDirection direction = vertical > 0.0f     ? UINavigationDirection::Up
                                          : vertical < 0.0f   ? UINavigationDirection::Down
                                          : horizontal > 0.0f ? UINavigationDirection::Right
                                                              : UINavigationDirection::Left;
  if (const Ref<GameObject> next = navigation->GetNeighbour(direction)) SetSelectedObject(next);
}

}  // namespace vg::ui
