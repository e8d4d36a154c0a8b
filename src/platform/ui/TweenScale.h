#pragma once

#include "platform/core/Vector3.h"
#include "platform/ui/UITweener.h"

namespace vg::ui {

// Scales this object.
class TweenScale : public UITweener {
 public:
  static void Reflect(ClassBuilder<TweenScale>& c);
  Vector3 from = Vector3::one();
  Vector3 to = Vector3::one();

 protected:
  void OnUpdate(float factor) override;
};

}  // namespace vg::ui
