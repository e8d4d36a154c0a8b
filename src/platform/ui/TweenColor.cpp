#include "platform/ui/TweenColor.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIWidget.h"

namespace vg::ui {

void TweenColor::Reflect(ClassBuilder<TweenColor>& c) {
  c.Inherit<UITweener>();
  c.Field("from", &TweenColor::from);
  c.Field("to", &TweenColor::to);
}

void TweenColor::OnUpdate(float factor) {
  if (const Ref<UIWidget> widget = gameObject().GetComponent<UIWidget>())
    widget->SetColor(Color::Lerp(from, to, factor));
}

}  // namespace vg::ui
