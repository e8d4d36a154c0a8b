#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/hub/HubTexts.h"
#include "levels/hub/RoomSwitcher.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UILabel.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/levels/HubTransitionsFixture.h"

namespace vg::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

const Vector3 kPortalAt{10.0f, 0.5f, 10.0f};

class RoomSwitcherTest : public HubTransitionsTest {
 protected:
  // Enters the hub in `shown` (else `from`) with a portal of stage `from` toward `to` and the record
  // given, then walks in once the entry's first second, in which every hub save goes through, is over.
  HubRig WalkIntoPortal(int from, int to, int spawnIndex, const SaveData& record,
                        std::optional<int> shown = {}) {
    HubRig player = EnterHub({.stage = shown.value_or(from)}, [&](HubRig&) {
      // Beside the stage roots: under the root it hides, its routine would end with it.
      const Ref<GameObject> object = GameObject::Create("Portal");
      object->transform().SetPosition(kPortalAt);
      const Ref<BoxCollider> zone = object->AddComponent<BoxCollider>();
      zone->SetIsTrigger(true);
      zone->SetSize(Vector3(2.0f, 2.0f, 2.0f));
      portal = object->AddComponent<RoomSwitcher>();
      portal->targetStage = to;
      portal->fromStage = from;
      portal->spawnIndex = spawnIndex;
    });
    dialogue->dialogueOpen = false;
    Seconds(1.5f);
    SaveManager::current = record;
    Place(player, Vector3(kPortalAt.x, 0.0f, kPortalAt.z));
    Frame();  // one physics step
    return player;
  }

  Ref<RoomSwitcher> portal;
};

TEST_F(RoomSwitcherTest, ALockedStageShowsWhyAndChangesNothingElse) {
  struct Case {
    const char* name;
    int from;
    int to;
    std::string_view key;
  };
  const Case cases[] = {
      {.name = "stage 1 before the first side scene's exit",
       .from = 0,
       .to = 1,
       .key = HubTexts::kLockedStageKeys[1]},
      {.name = "stage 3 before the third boss", .from = 2, .to = 3, .key = HubTexts::kLockedStageKeys[3]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HubRig player = WalkIntoPortal(c.from, c.to, 1, SaveData{});
    EXPECT_TRUE(hub.hud.panels[HudMenuManager::kMessagePanel]->activeSelf());
    EXPECT_EQ(hub.hud.labels[HudMenuManager::kMessageLabel]->text(), c.key);
    Seconds(1.5f);
    EXPECT_EQ(director->stage, c.from);
    EXPECT_THAT(ShownStages(), ElementsAre(c.from));
    EXPECT_TRUE(player.rig->controlEnabled);
    EXPECT_EQ(Fade().targetColor, Color::clear());
    EXPECT_EQ(SaveManager::current.checkpointScene, 0);  // nothing saved over the fresh record
  }
}

TEST_F(RoomSwitcherTest, AnOpenStageIsSavedThenShownUnderABlackScreen) {
  struct Case {
    const char* name;
    int from;
    int to;
    bool SaveData::*flag = nullptr;  // the flag that opens the target; none: the record is fresh
  };
  const Case cases[] = {
      {.name = "stage 3 after the third boss", .from = 2, .to = 3, .flag = &SaveData::bossStageCleared3},
      {.name = "stage 1 after the first side scene's exit",
       .from = 0,
       .to = 1,
       .flag = &SaveData::stageCompleted3},
      {.name = "stage 0 never asks", .from = 1, .to = 0},
      {.name = "into its own stage", .from = 2, .to = 2, .flag = &SaveData::bossStageCleared2},
  };
  constexpr int kSpawn = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveData record;
    if (c.flag != nullptr) record.*c.flag = true;
    HubRig player = WalkIntoPortal(c.from, c.to, kSpawn, record);
    // Saved at once, before the screen goes black, in the new stage.
    EXPECT_EQ(SaveManager::current.checkpointScene, GameScenes::kHub);
    EXPECT_EQ(SaveManager::current.checkpointRoom, c.to);
    EXPECT_EQ(Vector3(SaveManager::current.checkpointX, SaveManager::current.checkpointY,
                      SaveManager::current.checkpointZ),
              Spawn(c.to, kSpawn));
    EXPECT_NE(Fade().currentColor, Color::black());
    EXPECT_FALSE(player.rig->controlEnabled);
    EXPECT_EQ(director->stage, c.to);
    EXPECT_THAT(ShownStages(), ElementsAre(c.from));
    After(0.5f);
    EXPECT_THAT(ShownStages(), ElementsAre(c.to));
    EXPECT_EQ(session->entryType, kSpawn);
    EXPECT_LT(Vector3::Distance(player.character->transform().position(), Spawn(c.to, kSpawn)), 0.05f);
    EXPECT_FALSE(player.rig->controlEnabled);
    After(0.5f);
    EXPECT_TRUE(player.rig->controlEnabled);
    EXPECT_EQ(Fade().targetColor, Color::clear());
    After(0.5f);
    EXPECT_EQ(Fade().currentColor, Color::clear());
    EXPECT_THAT(ShownStages(), ElementsAre(c.to));
  }
}

TEST_F(RoomSwitcherTest, OnlyThePlayerGoesThrough) {
  HubRig player = WalkIntoPortal(1, 0, 0, SaveData{});
  After(1.5f);
  ASSERT_EQ(director->stage, 0);
  // Anything else walking into stage 0's portal back is not the player.
  const Ref<GameObject> crate = GameObject::Create("Crate");
  crate->AddComponent<BoxCollider>();
  crate->AddComponent<Rigidbody>()->SetIsKinematic(true);
  portal->fromStage = 0;
  portal->targetStage = 1;
  Place(player, Vector3(-10.0f, 0.0f, -10.0f));
  RunTraceRecorder trace;
  crate->transform().SetPosition(kPortalAt);
  After(1.5f);
  EXPECT_EQ(director->stage, 0);
  EXPECT_THAT(trace.NotesOf("hub"), IsEmpty());
}

TEST_F(RoomSwitcherTest, APortalOfAnotherStageDoesNothing) {
  struct Case {
    const char* name;
    bool open;
  };
  const Case cases[] = {{.name = "its target open", .open = true},
                        {.name = "its target locked", .open = false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveData record;
    record.stageCompleted3 = c.open;  // opens stage 1
    RunTraceRecorder trace;
    // Stage 0's portal to stage 1, walked into while stage 1 is shown.
    HubRig player = WalkIntoPortal(0, 1, 1, record, 1);
    EXPECT_THAT(trace.NotesOf("hub"), Not(Contains(HasSubstr("portal"))));
    EXPECT_NE(hub.hud.labels[HudMenuManager::kMessageLabel]->text(), HubTexts::kLockedStageKeys[1]);
    After(1.5f);
    EXPECT_EQ(director->stage, 1);
    EXPECT_THAT(ShownStages(), ElementsAre(1));
    EXPECT_TRUE(player.rig->controlEnabled);
    EXPECT_EQ(Fade().targetColor, Color::clear());
    EXPECT_EQ(SaveManager::current.checkpointScene, 0);  // nothing saved over the record
  }
}

}  // namespace
}  // namespace vg::test
