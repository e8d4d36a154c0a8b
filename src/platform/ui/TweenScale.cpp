#include "platform/ui/TweenScale.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/Transform.h"

namespace vg::ui {

void TweenScale::Reflect(ClassBuilder<TweenScale>& c) {
  c.Inherit<UITweener>();
  c.Field("from", &TweenScale::from);
  c.Field("to", &TweenScale::to);
}

void TweenScale::OnUpdate(float factor) { transform().SetLocalScale(Vector3::Lerp(from, to, factor)); }

}  // namespace vg::ui
