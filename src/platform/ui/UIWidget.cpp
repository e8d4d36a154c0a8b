#include "platform/ui/UIWidget.h"

#include <algorithm>

#include "platform/core/ClassBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIPanel.h"

namespace vg::ui {

void UIWidget::Reflect(ClassBuilder<UIWidget>& c) {
  c.Field("color", &UIWidget::m_color);
  c.Field("width", &UIWidget::m_width);
  c.Field("height", &UIWidget::m_height);
  c.Field("minWidth", &UIWidget::m_minWidth);
  c.Field("minHeight", &UIWidget::m_minHeight);
  c.Field("pivot", &UIWidget::m_pivot);
  c.Field("depth", &UIWidget::m_depth);
}

void UIWidget::Awake() {
  SetWidth(m_width);
  SetHeight(m_height);
}

void UIWidget::SetWidth(int width) { m_width = std::max(width, minWidth()); }
void UIWidget::SetHeight(int height) { m_height = std::max(height, minHeight()); }

void UIWidget::SetMinWidth(int minWidth) {
  m_minWidth = std::max(minWidth, 0);
  SetWidth(m_width);
}

void UIWidget::SetMinHeight(int minHeight) {
  m_minHeight = std::max(minHeight, 0);
  SetHeight(m_height);
}

float UIWidget::finalAlpha() const {
  float alpha = m_color.a;
  for (const Transform* t = &transform(); t != nullptr; t = t->parent().get()) {
    if (const Ref<UIPanel> panel = t->gameObject().GetComponent<UIPanel>()) alpha *= panel->alpha();
  }
  return alpha;
}

bool UIWidget::isVisible() const { return isActiveAndEnabled() && finalAlpha() > 0.0f; }

}  // namespace vg::ui
