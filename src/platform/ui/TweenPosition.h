#pragma once

#include "platform/core/Vector3.h"
#include "platform/ui/UITweener.h"

namespace vg::ui {

// Moves this object's local position.
class TweenPosition : public UITweener {
 public:
  static void Reflect(ClassBuilder<TweenPosition>& c);
  Vector3 from = Vector3::zero();
  Vector3 to = Vector3::zero();

 protected:
  void OnUpdate(float factor) override;
};

}  // namespace vg::ui
