#pragma once

#include "platform/core/Color.h"
#include "platform/ui/UITweener.h"

namespace vg::ui {

// Blends the colour of the widget on this object.
class TweenColor : public UITweener {
 public:
  static void Reflect(ClassBuilder<TweenColor>& c);
  Color from = Color::white();
  Color to = Color::white();

 protected:
  void OnUpdate(float factor) override;
};

}  // namespace vg::ui
