#include "platform/ui/TweenPosition.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/Transform.h"

namespace vg::ui {

void TweenPosition::Reflect(ClassBuilder<TweenPosition>& c) {
  c.Inherit<UITweener>();
  c.Field("from", &TweenPosition::from);
  c.Field("to", &TweenPosition::to);
}

void TweenPosition::OnUpdate(float factor) { transform().SetLocalPosition(Vector3::Lerp(from, to, factor)); }

}  // namespace vg::ui
