#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/TweenAlpha.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColorPicker.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIPopupList.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIToggle.h"
#include "support/EngineTest.h"

namespace vg::ui {
namespace {

class WidgetTest : public test::EngineTest {};

TEST_F(WidgetTest, ALabelIgnoresAnEqualText) {
  Ref<UILabel> label = Spawn<UILabel>("Subtitle");
  label->SetText("Hello");
  const int revision = label->revision();
  label->SetText(std::string("Hel") + "lo");
  EXPECT_EQ(label->revision(), revision);
  label->SetText("");
  EXPECT_EQ(label->text(), "");
  EXPECT_EQ(label->revision(), revision + 1);
  label->SetFontSize(0);
  EXPECT_EQ(label->fontSize(), 1);
}

TEST_F(WidgetTest, AWidthBelowTheMinimumIsRaisedToIt) {
  Ref<UISprite> bar = Spawn<UISprite>("HealthBar");
  bar->SetMinWidth(112);
  bar->SetWidth(150);
  EXPECT_EQ(bar->width(), 150);
  bar->SetWidth(40);
  EXPECT_EQ(bar->width(), 112);
  bar->SetMinWidth(200);
  EXPECT_EQ(bar->width(), 200);
  bar->SetHeight(-5);
  EXPECT_EQ(bar->height(), 2);
}

TEST_F(WidgetTest, AlphaFadesAWidgetTimesItsPanels) {
  Ref<UIPanel> panel = Spawn<UIPanel>("Panel");
  Ref<UILabel> label = Spawn<UILabel>("Label", Ref<Transform>(&panel->transform()));
  label->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
  panel->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(label->finalAlpha(), 0.25f);
  EXPECT_TRUE(label->isVisible());
  label->SetAlpha(0.0f);
  EXPECT_FALSE(label->isVisible());
  label->SetAlpha(1.0f);
  label->SetEnabled(false);
  EXPECT_FALSE(label->isVisible());
}

TEST_F(WidgetTest, AProgressBarFillsItsForegroundAndRaisesOnlyRealChanges) {
  Ref<UIProgressBar> bar = Spawn<UIProgressBar>("Energy");
  Ref<UISprite> fill = Spawn<UISprite>("Fill");
  bar->SetForegroundWidget(fill);
  std::vector<float> seen;
  bar->onChange.Add([&] { seen.push_back(UIProgressBar::current()->value()); });
  bar->SetValue(0.25f);
  bar->SetValue(0.25f);
  bar->SetValue(7.0f);
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f}));
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
  EXPECT_FALSE(UIProgressBar::current());
}

TEST_F(WidgetTest, AToggleDoesNotFireAgainForItsOwnValue) {
  Ref<UIToggle> toggle = Spawn<UIToggle>("Hdr");
  int changes = 0;
  // A handler that sets its own toggle (to the value it has) must not loop.
  toggle->onChange.Add([&] {
    ++changes;
    UIToggle::current()->SetValue(UIToggle::current()->value());
  });
  toggle->SetValue(true);
  toggle->SetValue(true);
  toggle->OnClick();
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(toggle->value());
}

TEST_F(WidgetTest, APopupListGivesTheSelectedItemsData) {
  Ref<UIPopupList> popup = Spawn<UIPopupList>("Languages");
  popup->AddItem("English");
  popup->AddItem("Deutsch", "German");
  std::vector<std::string> chosen;
  popup->onChange.Add([&] { chosen.push_back(UIPopupList::current()->data()); });
  popup->SetValue("Deutsch");
  popup->SetValue("Deutsch");
  popup->SetValue("Klingon");
  popup->SetValue("English");
  EXPECT_EQ(chosen, (std::vector<std::string>{"German", "English"}));
  EXPECT_EQ(log().Count(LogLevel::Warning, "Klingon"), 1);
}

TEST_F(WidgetTest, AButtonShowsItsDefaultColourWhenIdleAndClicksOnlyWhenEnabled) {
  Ref<UISprite> sprite = Spawn<UISprite>("StageButton1");
  Ref<UIButton> button = sprite->gameObject().AddComponent<UIButton>();
  const Color orange(1.0f, 0.5137255f, 0.0f, 1.0f);
  button->SetDefaultColor(orange);
  EXPECT_EQ(sprite->color(), orange);
  button->OnHover(true);
  EXPECT_EQ(static_cast<int>(button->state()), 1);
  EXPECT_NE(sprite->color(), orange);
  button->OnHover(false);
  EXPECT_EQ(sprite->color(), orange);
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  sprite->gameObject().SendMessage("OnClick");
  button->SetIsEnabled(false);
  button->OnClick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, TweensRunInRealTimeWhileTheGameIsPaused) {
  Ref<UILabel> label = Spawn<UILabel>("Banner");
  Ref<TweenAlpha> fade = label->gameObject().AddComponent<TweenAlpha>();
  fade->from = 0.0f;
  fade->to = 1.0f;
  fade->SetDuration(0.5f);
  int finished = 0;
  fade->onFinished.Add([&] { ++finished; });
  fade->ResetToBeginning();
  Time::SetTimeScale(0.0001f);
  Frames(12, 1.0f / 32.0f);
  EXPECT_FLOAT_EQ(label->alpha(), 0.75f);
  Frames(6, 1.0f / 32.0f);
  EXPECT_FLOAT_EQ(label->alpha(), 1.0f);
  EXPECT_FALSE(fade->enabled());
  EXPECT_EQ(finished, 1);
  fade->PlayReverse();
  Frames(16, 1.0f / 32.0f);
  EXPECT_FLOAT_EQ(label->alpha(), 0.0f);
}

TEST_F(WidgetTest, AColourPickerRaisesOnlyRealChangesWithItselfAsCurrent) {
  Ref<UIColorPicker> picker = Spawn<UIColorPicker>("Picker");
  std::vector<Color> seen;
  picker->onChange.Add([&] { seen.push_back(UIColorPicker::current()->value()); });
  const Color red(1.0f, 0.0f, 0.0f, 1.0f);
  picker->SetValue(red);
  picker->SetValue(red);
  EXPECT_EQ(seen, (std::vector<Color>{red}));
  EXPECT_FALSE(UIColorPicker::current());
}

}  // namespace
}  // namespace vg::ui
