#include "platform/ui/RegisterUI.h"

#include "platform/core/ClassBuilder.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Localization.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIColorPicker.h"
#include "platform/ui/UIFollowTarget.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIKeyNavigation.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILocalize.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIPopupList.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UIToggle.h"

namespace vg::ui {

void RegisterUIComponents(Registry& registry) {
  registry.Register<EventDelegate>("EventDelegate");
  registry.Register<UIFont>("UIFont");
  registry.Register<UIWidget>("UIWidget");
  registry.Register<UILabel>("UILabel");
  registry.Register<UISprite>("UISprite");
  registry.Register<UITexture>("UITexture");
  registry.Register<UIPanel>("UIPanel");
  registry.Register<UIGrid>("UIGrid");
  registry.Register<UIProgressBar>("UIProgressBar");
  registry.Register<UISlider>("UISlider");
  registry.Register<UIToggle>("UIToggle");
  registry.Register<UIPopupList>("UIPopupList");
  registry.Register<UIButtonColor>("UIButtonColor");
  registry.Register<UIColorPicker>("UIColorPicker");
  registry.Register<UIButton>("UIButton");
  registry.Register<UIKeyNavigation>("UIKeyNavigation");
  registry.Register<UITweener>("UITweener");
  registry.Register<TweenAlpha>("TweenAlpha");
  registry.Register<TweenColor>("TweenColor");
  registry.Register<TweenPosition>("TweenPosition");
  registry.Register<TweenScale>("TweenScale");
  registry.Register<UIFollowTarget>("UIFollowTarget");
  registry.Register<UILocalize>("UILocalize");
  // Before the widgets it drives, so a frame's key input reaches them in the same frame.
  registry.Register<UICamera>("UICamera", -200);
  Localization::Register(registry);
}

}  // namespace vg::ui
