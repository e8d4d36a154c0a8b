#pragma once

#include "platform/ui/UITweener.h"

namespace vg::ui {

// Fades the widget on this object (or, without one, its panel) from one alpha to another.
class TweenAlpha : public UITweener {
 public:
  static void Reflect(ClassBuilder<TweenAlpha>& c);
  float from = 1.0f;
  float to = 1.0f;

 protected:
  void OnUpdate(float factor) override;
};

}  // namespace vg::ui
