#include "platform/ui/UIProgressBar.h"

#include <cmath>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Mathf.h"
#include "platform/ui/UICurrent.h"

namespace vg::ui {

void UIProgressBar::Reflect(ClassBuilder<UIProgressBar>& c) {
  c.Field("value", &UIProgressBar::m_value);
  c.Field("foregroundWidget", &UIProgressBar::m_foreground);
  c.Field("onChange", &UIProgressBar::m_onChange);
  c.StaticReset([] { CurrentOf<UIProgressBar>() = {}; });
}

const Ref<UIProgressBar>& UIProgressBar::current() { return CurrentOf<UIProgressBar>(); }

void UIProgressBar::Awake() {
  m_value = std::isfinite(m_value) ? Mathf::Clamp01(m_value) : 0.0f;
  ShowValue();
}

void UIProgressBar::SetValue(float value) {
  value = std::isfinite(value) ? Mathf::Clamp01(value) : 0.0f;
  if (value == m_value) return;
  m_value = value;
  ShowValue();
  RaiseAsCurrent(CurrentOf<UIProgressBar>(), Ref<UIProgressBar>(this), onChange, m_onChange);
}

void UIProgressBar::SetForegroundWidget(const Ref<UISprite>& sprite) {
  m_foreground = sprite;
  ShowValue();
}

void UIProgressBar::ShowValue() {
  if (UISprite* sprite = m_foreground.get()) sprite->SetFillAmount(m_value);
}

}  // namespace vg::ui
