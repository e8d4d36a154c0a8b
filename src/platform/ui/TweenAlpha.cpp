#include "platform/ui/TweenAlpha.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"

namespace vg::ui {

void TweenAlpha::Reflect(ClassBuilder<TweenAlpha>& c) {
  c.Inherit<UITweener>();
  c.Field("from", &TweenAlpha::from);
  c.Field("to", &TweenAlpha::to);
}

void TweenAlpha::OnUpdate(float factor) {
  const float alpha = Mathf::Lerp(from, to, factor);
  if (const Ref<UIWidget> widget = gameObject().GetComponent<UIWidget>()) {
    widget->SetAlpha(alpha);
  } else if (const Ref<UIPanel> panel = gameObject().GetComponent<UIPanel>()) {
    panel->SetAlpha(alpha);
  }
}

}  // namespace vg::ui
