#include "platform/ui/UIPanel.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/Mathf.h"

namespace vg::ui {

void UIPanel::Reflect(ClassBuilder<UIPanel>& c) {
  c.Field("alpha", &UIPanel::m_alpha);
  c.Field("depth", &UIPanel::m_depth);
}

void UIPanel::SetAlpha(float alpha) { m_alpha = Mathf::Clamp01(alpha); }

}  // namespace vg::ui
