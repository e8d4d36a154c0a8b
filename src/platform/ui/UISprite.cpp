#include "platform/ui/UISprite.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/Mathf.h"

namespace vg::ui {

void UISprite::Reflect(ClassBuilder<UISprite>& c) {
  c.Inherit<UIWidget>();
  c.Field("spriteName", &UISprite::m_spriteName);
  c.Field("fillAmount", &UISprite::m_fillAmount);
}

void UISprite::SetFillAmount(float amount) { m_fillAmount = Mathf::Clamp01(amount); }

}  // namespace vg::ui
