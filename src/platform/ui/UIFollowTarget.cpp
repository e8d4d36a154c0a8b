#include "platform/ui/UIFollowTarget.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/GameObject.h"

namespace vg::ui {

void UIFollowTarget::Reflect(ClassBuilder<UIFollowTarget>& c) {
  c.Field("target", &UIFollowTarget::m_target);
  c.Field("offset", &UIFollowTarget::m_offset);
}

void UIFollowTarget::LateUpdate() {
  const Transform* target = m_target.get();
  if (target == nullptr) return;
  transform().SetPosition(target->position() + m_offset);
}

}  // namespace vg::ui
