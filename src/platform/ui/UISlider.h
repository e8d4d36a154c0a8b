#pragma once

#include "platform/ui/UIProgressBar.h"

namespace vg::ui {

// A progress bar the player moves (volumes and the like).
class UISlider : public UIProgressBar {
 public:
  static void Reflect(ClassBuilder<UISlider>& c);
};

}  // namespace vg::ui
