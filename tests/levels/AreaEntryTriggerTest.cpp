#include <gtest/gtest.h>

#include "levels/hub/AreaEntryTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "services/HudMenuManager.h"
#include "support/levels/HubTransitionsFixture.h"

namespace vg::test {
namespace {

const Vector3 kZoneAt{-10.0f, 0.5f, -10.0f};

class AreaEntryTriggerTest : public HubTransitionsTest {
 protected:
  HubRig EnterWithZone() {
    return EnterHub({}, [&](HubRig&) {
      const Ref<GameObject> object = GameObject::Create("ExitZone");
      object->transform().SetPosition(kZoneAt);
      const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
      box->SetIsTrigger(true);
      box->SetSize(Vector3(2.0f, 2.0f, 2.0f));
      zone = object->AddComponent<AreaEntryTrigger>();
      zone->targetScene = 3;
      zone->entryRoom = 1;
      zone->entryType = 2;
      zone->hintKey = "Hint.Woods";
    });
  }
  bool HintShown() const { return hub.hud.panels[HudMenuManager::kHintPanel]->activeSelf(); }

  Ref<AreaEntryTrigger> zone;
};

TEST_F(AreaEntryTriggerTest, OffersItsExitWhileTheCharacterStandsInItUnlessControlIsOff) {
  struct Case {
    const char* name;
    bool control;
  };
  const Case cases[] = {{.name = "control on", .control = true},
                        {.name = "during a sequence", .control = false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HubRig player = EnterWithZone();
    hub.hud.panels[HudMenuManager::kHintPanel]->SetActive(false);
    session->entryRoom = 0;
    session->entryType = 0;
    director->controlEnabled = c.control;
    Place(player, Vector3(kZoneAt.x, 0.0f, kZoneAt.z));
    Frame();
    EXPECT_EQ(HintShown(), c.control);
    EXPECT_EQ(director->exitTarget, c.control ? 3 : 0);
    EXPECT_EQ(session->entryRoom, c.control ? 1 : 0);
    EXPECT_EQ(session->entryType, c.control ? 2 : 0);
    Place(player, Vector3::zero());
    Frame();
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(director->exitTarget, 0);
    // The entry values stay for whichever exit comes next.
    EXPECT_EQ(session->entryRoom, c.control ? 1 : 0);
  }
}

// A stage set up while the character stands in an exit zone takes the zone's offer away with it: the
// zone's root may go off, and a switched-off trigger reports no exit.
TEST_F(AreaEntryTriggerTest, AStageSetUpTakesTheExitOfferAway) {
  HubRig player = EnterWithZone();
  director->controlEnabled = true;
  Place(player, Vector3(kZoneAt.x, 0.0f, kZoneAt.z));
  Frame();
  ASSERT_TRUE(HintShown());
  director->ApplyStage();
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(director->exitTarget, 0);
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace vg::test
