#include "player/StatusBarSize.h"

#include "platform/core/Core.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"

namespace vg {

void StatusBarSize::Apply(const Ref<ui::UIProgressBar>& bar, int step) {
  constexpr int kSteps = 4;
  constexpr int kFirstWidth = 150;
  constexpr int kStepWidth = 50;
  constexpr int kFillInset = 38;
  if (step < 0 || step >= kSteps) return;
  const Ref<ui::UISprite> outer = bar->GetComponent<ui::UISprite>();
  const Ref<ui::UISprite> fill = bar->transform().GetChild(0)->GetComponent<ui::UISprite>();
  const int width = kFirstWidth + kStepWidth * step;
  outer->SetWidth(width);
  fill->SetWidth(width - kFillInset);
}

}  // namespace vg
