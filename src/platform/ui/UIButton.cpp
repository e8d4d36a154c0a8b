#include "platform/ui/UIButton.h"

#include "platform/core/ClassBuilder.h"
#include "platform/ui/UICurrent.h"

namespace vg::ui {

void UIButton::Reflect(ClassBuilder<UIButton>& c) {
  c.Inherit<UIButtonColor>();
  c.Field("isEnabled", &UIButton::m_isEnabled);
  c.Field("onClick", &UIButton::m_onClick);
  c.Method("OnClick", &UIButton::OnClick);
  c.StaticReset([] { CurrentOf<UIButton>() = {}; });
}

const Ref<UIButton>& UIButton::current() { return CurrentOf<UIButton>(); }

void UIButton::SetIsEnabled(bool enabled) {
  m_isEnabled = enabled;
  SetState(enabled ? IdleState() : UIButtonState::Disabled);
}

void UIButton::OnClick() {
  if (!m_isEnabled || !isActiveAndEnabled()) return;
  RaiseAsCurrent(CurrentOf<UIButton>(), Ref<UIButton>(this), onClick, m_onClick);
}

}  // namespace vg::ui
