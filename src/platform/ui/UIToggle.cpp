#include "platform/ui/UIToggle.h"

#include "platform/core/ClassBuilder.h"
#include "platform/ui/UICurrent.h"

namespace vg::ui {

void UIToggle::Reflect(ClassBuilder<UIToggle>& c) {
  c.Field("value", &UIToggle::m_value);
  c.Field("activeSprite", &UIToggle::m_activeSprite);
  c.Field("onChange", &UIToggle::m_onChange);
  c.Method("OnClick", &UIToggle::OnClick);
  c.StaticReset([] { CurrentOf<UIToggle>() = {}; });
}

const Ref<UIToggle>& UIToggle::current() { return CurrentOf<UIToggle>(); }

void UIToggle::Awake() { ShowValue(); }

void UIToggle::SetValue(bool value) {
  if (value == m_value) return;
  m_value = value;
  ShowValue();
  RaiseAsCurrent(CurrentOf<UIToggle>(), Ref<UIToggle>(this), onChange, m_onChange);
}

void UIToggle::SetActiveSprite(const Ref<UIWidget>& sprite) {
  m_activeSprite = sprite;
  ShowValue();
}

void UIToggle::OnClick() {
  if (isActiveAndEnabled()) SetValue(!m_value);
}

void UIToggle::ShowValue() {
  if (UIWidget* sprite = m_activeSprite.get()) sprite->SetAlpha(m_value ? 1.0f : 0.0f);
}

}  // namespace vg::ui
