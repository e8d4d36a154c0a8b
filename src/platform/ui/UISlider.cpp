#include "platform/ui/UISlider.h"

#include "platform/core/ClassBuilder.h"

namespace vg::ui {

void UISlider::Reflect(ClassBuilder<UISlider>& c) { c.Inherit<UIProgressBar>(); }

}  // namespace vg::ui
