#include "platform/ui/UIButtonColor.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UICamera.h"

namespace vg::ui {

void UIButtonColor::Reflect(ClassBuilder<UIButtonColor>& c) {
  c.Field("tweenTarget", &UIButtonColor::m_target);
  c.Field("hover", &UIButtonColor::m_hover);
  c.Field("pressed", &UIButtonColor::m_pressed);
  c.Field("disabledColor", &UIButtonColor::m_disabled);
  c.Method("OnHover", &UIButtonColor::OnHover);
  c.Method("OnPress", &UIButtonColor::OnPress);
}

UIWidget* UIButtonColor::tweenTarget() const {
  if (UIWidget* target = m_target.get()) return target;
  return gameObject().GetComponent<UIWidget>().get();
}

// The widget's colour in the scene is the idle colour.
void UIButtonColor::Awake() {
  if (const UIWidget* target = tweenTarget()) m_defaultColor = target->color();
}

void UIButtonColor::SetDefaultColor(const Color& color) {
  m_defaultColor = color;
  ShowState();
}

void UIButtonColor::SetState(UIButtonState state) {
  m_state = state;
  ShowState();
}

void UIButtonColor::OnDisable() {
  if (m_state != UIButtonState::Disabled) SetState(UIButtonState::Normal);
}

void UIButtonColor::OnHover(bool over) {
  if (enabled() && m_state != UIButtonState::Disabled)
    SetState(over ? UIButtonState::Hover : UIButtonState::Normal);
}

void UIButtonColor::OnPress(bool pressed) {
  if (!enabled() || m_state == UIButtonState::Disabled) return;
  if (pressed) {
    SetState(UIButtonState::Pressed);
    return;
  }
  SetState(IdleState());
}

UIButtonState UIButtonColor::IdleState() const {
  const GameObject* self = &gameObject();
  const bool over = UICamera::selectedObject().get() == self || UICamera::hoveredObject().get() == self;
  return over ? UIButtonState::Hover : UIButtonState::Normal;
}

void UIButtonColor::ShowState() {
  UIWidget* target = tweenTarget();
  if (target == nullptr) return;
  switch (m_state) {
    case UIButtonState::Normal:
      target->SetColor(m_defaultColor);
      break;
    case UIButtonState::Hover:
      target->SetColor(m_hover);
      break;
    case UIButtonState::Pressed:
      target->SetColor(m_pressed);
      break;
    case UIButtonState::Disabled:
      target->SetColor(m_disabled);
      break;
  }
}

}  // namespace vg::ui
