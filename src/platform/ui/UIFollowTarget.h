#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace vg {
template <class T>
class ClassBuilder;
}

namespace vg::ui {

// Keeps a widget over a world object (an interaction prompt over its target): after everything moved
// each frame, the widget's object stands at the target's position plus the offset. Headless, the
// interface shares the world's space, so no projection between cameras is made.
class UIFollowTarget : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<UIFollowTarget>& c);

  const Ref<Transform>& target() const { return m_target; }
  void SetTarget(const Ref<Transform>& target) { m_target = target; }
  const Vector3& offset() const { return m_offset; }
  void SetOffset(const Vector3& offset) { m_offset = offset; }

  void LateUpdate() override;

 private:
  Ref<Transform> m_target;
  Vector3 m_offset = Vector3::zero();
};

}  // namespace vg::ui
