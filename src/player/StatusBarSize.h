#pragma once

#include "platform/core/Ref.h"

namespace vg::ui {
class UIProgressBar;
}  // namespace vg::ui

namespace vg {

// The widths of the HUD's status bars. The health and the energy bar grow alike: 50 wider per step
// (a point of health, 50 of energy), the fill sprite (the bar's child 0) 38 narrower than the bar.
class StatusBarSize {
 public:
  // The method both the player's status and its equipment register, a second after set-up, to size
  // their bar; one name, so that one delayed call reaches either.
  static constexpr char kResizeMethod[] = "ResizeBar";
  // Steps 0 to 3 (3 to 6 points of health, 100 to 250 of energy) set the widths; any other step leaves
  // them as they are.
  static void Apply(const Ref<ui::UIProgressBar>& bar, int step);
};

}  // namespace vg
