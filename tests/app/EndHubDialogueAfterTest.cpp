#include <gtest/gtest.h>

#include "app/EndHubDialogueAfter.h"
#include "app/RegisterAppComponents.h"
#include "platform/core/Registry.h"
#include "services/HudMenuManager.h"
#include "support/player/HubFixture.h"

namespace vg::test {
namespace {

class EndHubDialogueAfterTest : public HubTest {
 protected:
  void RegisterClasses() override {
    HubTest::RegisterClasses();
    app::RegisterAppComponents(Registry::Instance());
  }
};

// The stand-in for the dialogue answers the first visit's subtitle on time: the subtitle closes and both
// the director and the character have their control back.
TEST_F(EndHubDialogueAfterTest, ClosesTheSubtitleAndHandsControlBackOnTime) {
  HubRig player = Enter({}, [](HubRig&) {
    GameObject::Create("Answer")->AddComponent<app::EndHubDialogueAfter>()->seconds = 1.0f;
  });
  HudMenuManager::instance->ShowSubtitle("Hub.FirstVisit");
  director->controlEnabled = false;
  player.rig->controlEnabled = false;
  Frames(kFramesPerSecond / 2);
  EXPECT_FALSE(director->controlEnabled);
  Frames(kFramesPerSecond / 2 + 1);
  EXPECT_TRUE(director->controlEnabled);
  EXPECT_TRUE(player.rig->controlEnabled);
  EXPECT_FALSE(hub.hud.panels[HudMenuManager::kSubtitlePanel]->activeSelf());
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace vg::test
