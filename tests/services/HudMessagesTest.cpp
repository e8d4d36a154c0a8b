#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RunTraceRecorder.h"
#include "support/services/HudFixture.h"

namespace vg::test {
namespace {

// What a label shows over time: its alpha after each number of real seconds since the message began.
struct Seen {
  float seconds;
  float alpha;
};

class HudMessageTest : public HudTest {
 protected:
  // Runs to each moment in turn and checks the label's alpha there.
  void ExpectAlphas(const Ref<ui::UILabel>& label, const std::vector<Seen>& moments) {
    float at = 0.0f;
    for (const Seen& seen : moments) {
      Seconds(seen.seconds - at);
      at = seen.seconds;
      EXPECT_NEAR(label->alpha(), seen.alpha, 1e-5f) << "at " << seen.seconds << " s";
    }
  }
};

TEST_F(HudMessageTest, ATimedMessageFadesInHoldsAndFadesOutInRealTimeWithItsSuffix) {
  // In, 2 s held, out; whatever the time scale, paused included.
  const std::vector<Seen> moments = {{0.0f, 0.0f},           {0.5f, 0.5f}, {1.0f, 1.0f},
                                     {2.5f, 1.0f},           {3.0f, 1.0f}, {3.25f, 0.75f},
                                     {3.984375f, 0.015625f}, {4.0f, 0.0f}, {6.0f, 0.0f}};
  for (const float timeScale : {1.0f, 0.5f, 0.0001f}) {
    SCOPED_TRACE("time scale " + std::to_string(timeScale));
    const HudRig rig = Enter();
    RunTraceRecorder trace;
    rig.messageIcon->SetEnabled(true);
    Time::SetTimeScale(timeScale);
    rig.hud->ShowTimedMessage("Cleared", 2.0f, "3 / 5", true, "Icon", false);
    const Ref<ui::UILabel>& label = rig.labels[HudMenuManager::kMessageLabel];
    EXPECT_TRUE(rig.panels[HudMenuManager::kMessagePanel]->activeSelf());
    EXPECT_EQ(label->text(), "Stages cleared: 3 / 5");
    EXPECT_FALSE(rig.messageIcon->enabled());  // a timed message shows no icon
    ExpectAlphas(label, moments);
    EXPECT_EQ(label->color(), Color::clear());
    EXPECT_TRUE(rig.panels[HudMenuManager::kMessagePanel]->activeSelf());
    EXPECT_EQ(trace.notes(), std::vector<std::string>{"message: Stages cleared: 3 / 5"});
  }
}

TEST_F(HudMessageTest, WithoutASuffixTheMessageIsTheKeysTextAlone) {
  const HudRig rig = Enter();
  ui::Localization::SetLanguage("German");
  rig.hud->ShowTimedMessage("Cleared", 1.0f, "", false, "", false);
  EXPECT_EQ(rig.labels[HudMenuManager::kMessageLabel]->text(), "Abschnitte geschafft");
}

TEST_F(HudMessageTest, AMessageWithoutADurationStaysWhiteWithoutTheSuffixAndWithTheIconAsked) {
  for (const bool showIcon : {false, true}) {
    SCOPED_TRACE(showIcon ? "with the icon" : "without the icon");
    const HudRig rig = Enter();
    rig.messageIcon->SetEnabled(!showIcon);
    rig.messageIcon->SetSpriteName("Before");
    const Ref<ui::UILabel>& label = rig.labels[HudMenuManager::kMessageLabel];
    rig.hud->ShowTimedMessage("Note", 0.0f, "ignored", showIcon, "ButtonX", false);
    EXPECT_EQ(label->text(), "A note");
    EXPECT_EQ(label->color(), Color::white());
    EXPECT_EQ(rig.messageIcon->enabled(), showIcon);
    EXPECT_EQ(rig.messageIcon->spriteName(), showIcon ? "ButtonX" : "Before");
    Seconds(30.0f);
    EXPECT_EQ(label->color(), Color::white());
    EXPECT_TRUE(rig.panels[HudMenuManager::kMessagePanel]->activeSelf());
  }
}

TEST_F(HudMessageTest, TheSaveBannerShowsForAboutThreeRealSecondsEvenWhilePaused) {
  const HudRig rig = Enter();
  RunTraceRecorder trace;
  const Ref<ui::UILabel>& banner = rig.labels[HudMenuManager::kSaveBannerLabel];
  const Ref<ui::UILabel>& message = rig.labels[HudMenuManager::kMessageLabel];
  message->SetText("Before");
  rig.messageIcon->SetEnabled(true);
  Time::SetTimeScale(0.0001f);
  rig.hud->ShowTimedMessage("Cleared", 1.0f, "suffix", true, "Icon", true);
  EXPECT_TRUE(rig.panels[HudMenuManager::kMessagePanel]->activeSelf());
  EXPECT_FALSE(rig.messageIcon->enabled());
  ExpectAlphas(banner, {{0.5f, 0.5f}, {1.0f, 1.0f}, {2.0f, 1.0f}, {2.5f, 0.5f}, {3.0f, 0.0f}});
  // Its text is the scene's; the key and suffix go nowhere.
  EXPECT_EQ(banner->text(), "Saved");
  EXPECT_EQ(message->text(), "Before");
  EXPECT_EQ(message->color(), Color::clear());
  EXPECT_EQ(trace.notes(), std::vector<std::string>{"message: Saved"});
}

TEST_F(HudMessageTest, ASaveBannerWithoutADurationOnlyShowsThePanel) {
  const HudRig rig = Enter();
  rig.panels[HudMenuManager::kMessagePanel]->SetActive(false);
  rig.messageIcon->SetEnabled(true);
  rig.hud->ShowTimedMessage("", 0.0f, "", false, "", true);
  Seconds(1.0f);
  EXPECT_TRUE(rig.panels[HudMenuManager::kMessagePanel]->activeSelf());
  EXPECT_TRUE(rig.messageIcon->enabled());
  EXPECT_EQ(rig.labels[HudMenuManager::kSaveBannerLabel]->color(), Color::clear());
}

// A scene without the panel loses the message with an error; the caller's own work goes on.
TEST_F(HudMessageTest, AHudWithoutTheMessagePanelLogsAnErrorAndShowsNothing) {
  const HudRig rig = Enter();
  rig.hud->panels.resize(HudMenuManager::kMessagePanel);
  rig.hud->ShowTimedMessage("Cleared", 1.0f, "", false, "", false);
  EXPECT_EQ(log().Count(LogLevel::Error, "no timed-message panel"), 1);
  EXPECT_EQ(rig.labels[HudMenuManager::kMessageLabel]->text(), "");
}

}  // namespace
}  // namespace vg::test
