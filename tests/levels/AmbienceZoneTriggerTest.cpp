#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "camera/FollowCamera.h"
#include "levels/AmbienceZoneNames.h"
#include "levels/AmbienceZoneTrigger.h"
#include "levels/DeliveredItem.h"
#include "levels/FogRiseZone.h"
#include "levels/GoalZoneState.h"
#include "levels/PlacementState.h"
#include "levels/SceneLightingManager.h"
#include "levels/ZoneRoutineHost.h"
#include "levels/cutscenes/CutsceneA.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/RoutineCapture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RenderSettings.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "services/AudioManager.h"
#include "services/GameTags.h"
#include "services/HudMenuManager.h"
#include "services/SoundSet.h"
#include "support/levels/LightingFixture.h"

namespace vg::test {
namespace {

namespace names = AmbienceZoneNames;
using ::testing::ElementsAre;

// A lit level with the zone's helpers on the game flow's object and the sound source object.
class AmbienceZoneTriggerTest : public LightingTest {
 protected:
  void SetUp() override {
    LightingTest::SetUp();
    LoadLit(3, {.extra = [this] {
                  Ref<GameObject> sounds = GameObject::Create("ZoneSounds");
                  sounds->SetTag(std::string(names::kZoneSoundsTag));
                  Ref<SoundSet> set = sounds->AddComponent<SoundSet>();
                  set->clipList = {hintClip = Object::New<AudioClip>(1.0f)};
                  set->clip09 = {successClip = Object::New<AudioClip>(1.0f)};
                }});
    placement = level.flow->gameObject().AddComponent<PlacementState>();
    goal = level.flow->gameObject().AddComponent<GoalZoneState>();
    playerCollider = level.player->gameObject().GetComponent<Collider>();
    ASSERT_TRUE(playerCollider);
  }

  // A zone of that kind; the engine no longer reports contacts to it once its collider is off.
  Ref<AmbienceZoneTrigger> Zone(std::string_view name, const Ref<Transform>& parent = {}) {
    return Spawn<BoxCollider>(std::string(name), parent)->gameObject().AddComponent<AmbienceZoneTrigger>();
  }
  static bool On(const Ref<AmbienceZoneTrigger>& zone) { return zone->GetComponent<Collider>()->enabled(); }
  static void Enter(const Ref<AmbienceZoneTrigger>& zone, const Ref<Collider>& other) {
    if (On(zone)) zone->OnTriggerEnter(*other);
  }
  static void Leave(const Ref<AmbienceZoneTrigger>& zone, const Ref<Collider>& other) {
    if (On(zone)) zone->OnTriggerExit(*other);
  }
  Ref<Collider> Other(const std::string& name, std::string_view tag = {}, const Ref<Transform>& parent = {}) {
    Ref<BoxCollider> collider = Spawn<BoxCollider>(name, parent);
    if (!tag.empty()) collider->gameObject().SetTag(std::string(tag));
    return collider;
  }

  Ref<AudioClip> hintClip;
  Ref<AudioClip> successClip;
  Ref<PlacementState> placement;
  Ref<GoalZoneState> goal;
  Ref<Collider> playerCollider;
};

TEST_F(AmbienceZoneTriggerTest, AHandOverZonePassesItsObjectToTheParentOnce) {
  for (const std::string_view name : {names::kHandOverZoneA, names::kHandOverZoneB}) {
    SCOPED_TRACE(name);
    Ref<ZoneRoutineHost> host = Spawn<ZoneRoutineHost>("Host");
    Ref<AmbienceZoneTrigger> zone = Zone(name, &host->transform());
    RoutineCapture started;
    Enter(zone, Other("Stranger"));
    Enter(zone, playerCollider);
    EXPECT_TRUE(started.started().empty());
    EXPECT_TRUE(On(zone));
    const Ref<Collider> first = Other("Parcel", names::kHandOverTag);
    Enter(zone, first);
    Enter(zone, Other("Second parcel", names::kHandOverTag));
    ASSERT_EQ(started.started().size(), 1u);
    EXPECT_EQ(started.started()[0].name, ZoneRoutineHost::kReceiveRoutine);
    EXPECT_EQ(host->lastReceived, Ref<Transform>(&first->transform()));
    EXPECT_FALSE(On(zone));
  }
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

TEST_F(AmbienceZoneTriggerTest, TheDetachZoneFreesCarriersAndPlacesTheObjectInModeOne) {
  struct Case {
    std::string name;
    int mode;
    bool carrierNamed;  // the entering object is the placement carrier
    bool tagged;        // it carries the carried tag
    bool carrierFreed;
    bool placed;
  };
  const Case cases[] = {
      {.name = "a carried object frees its carrier", .mode = 0, .carrierNamed = false, .tagged = true,
       .carrierFreed = true, .placed = false},
      {.name = "the carrier in mode 1 takes the placed object", .mode = 1, .carrierNamed = true,
       .tagged = false, .carrierFreed = false, .placed = true},
      {.name = "both at once: detached, then placed under the freed carrier", .mode = 1, .carrierNamed = true,
       .tagged = true, .carrierFreed = true, .placed = true},
      {.name = "the carrier in another mode places nothing", .mode = 0, .carrierNamed = true, .tagged = false,
       .carrierFreed = false, .placed = false},
      {.name = "anything else", .mode = 1, .carrierNamed = false, .tagged = false, .carrierFreed = false,
       .placed = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<AmbienceZoneTrigger> zone = Zone(names::kDetachZone);
    const Ref<Transform> lift = &GameObject::Create("Lift")->transform();
    const Ref<Transform> carrier = &GameObject::Create("Carrier")->transform();
    carrier->SetParent(lift, false);
    const Ref<Collider> other =
        Other(c.carrierNamed ? std::string(names::kCarrierName) : "Crate", c.tagged ? names::kCarriedTag : "", carrier);
    other->transform().SetPosition(Vector3(3.0f, 2.0f, 1.0f));
    const Ref<Transform> placed = &GameObject::Create("Placed")->transform();
    placed->SetPosition(Vector3(7.0f, 9.0f, 4.0f));
    placement->mode = c.mode;
    placement->placedObject = placed;
    Enter(zone, other);
    EXPECT_EQ(carrier->parent(), c.carrierFreed ? Ref<Transform>{} : lift);
    if (c.placed) {
      EXPECT_EQ(placed->parent(), carrier);
      EXPECT_LT((placed->position() - Vector3(7.0f, 2.11f, 0.0f)).magnitude(), 1e-4f);
    } else {
      EXPECT_EQ(placed->parent(), Ref<Transform>{});
      EXPECT_EQ(placed->position(), Vector3(7.0f, 9.0f, 4.0f));
    }
  }
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

TEST_F(AmbienceZoneTriggerTest, TheGoalZoneTellsWhoArrivedFirst) {
  struct Case {
    std::string name;
    bool itemFirst;
    bool hint;         // the hint subtitle (else the success panel)
    bool interacting;  // the player arrives in the middle of an interaction
  };
  const Case cases[] = {
      {.name = "the player first: the hint", .itemFirst = false, .hint = true, .interacting = false},
      {.name = "the item first: success", .itemFirst = true, .hint = false, .interacting = false},
      {.name = "the item first, the player interacting", .itemFirst = true, .hint = false, .interacting = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    goal->playerFirst = goal->itemFirst = false;
    level.hud->menuState.clear();
    level.hud->altPanels[names::kGoalSuccessPanel]->SetActive(false);
    level.hud->labels[names::kGoalSuccessLabel]->SetText("");
    level.hud->panels[HudMenuManager::kSubtitlePanel]->SetActive(false);
    level.hud->labels[HudMenuManager::kSubtitleLabel]->SetText("");
    level.actions->SetActionsEnabled(true);
    PlayerController::instance->isInteracting = c.interacting;
    level.sfx->Stop();
    const Ref<AmbienceZoneTrigger> zone = Zone(names::kGoalZone);
    const Ref<Collider> item = Other(std::string(names::kDeliveredItemName));
    const Ref<DeliveredItem> delivered = item->gameObject().AddComponent<DeliveredItem>();
    delivered->inTransit = true;
    RoutineCapture started;
    if (c.itemFirst) Enter(zone, item);
    Enter(zone, playerCollider);
    if (!c.itemFirst) Enter(zone, item);
    // The item arriving after the player sets neither flag, but it has arrived.
    EXPECT_EQ(goal->playerFirst, !c.itemFirst);
    EXPECT_EQ(goal->itemFirst, c.itemFirst);
    EXPECT_FALSE(delivered->inTransit);
    EXPECT_EQ(level.sfx->clip(), c.hint ? hintClip : successClip);
    EXPECT_EQ(level.hud->menuState, c.hint ? "" : std::string(names::kGoalMenuState));
    EXPECT_EQ(level.hud->altPanels[names::kGoalSuccessPanel]->activeSelf(), !c.hint);
    EXPECT_EQ(level.hud->labels[names::kGoalSuccessLabel]->text(), c.hint ? "" : std::string(names::kGoalSuccessKey));
    EXPECT_EQ(level.hud->panels[HudMenuManager::kSubtitlePanel]->activeSelf(), c.hint);
    EXPECT_EQ(level.hud->labels[HudMenuManager::kSubtitleLabel]->text(), c.hint ? std::string(names::kGoalHintKey) : "");
    // Either way the scene takes over: any interaction ended, then no actions (the ending's own
    // re-enabling included), the music fading.
    EXPECT_FALSE(PlayerController::instance->isInteracting);
    EXPECT_FALSE(level.actions->ActionsEnabled());
    EXPECT_THAT(started.NamesOn(*AudioManager::instance), ElementsAre(AudioManager::kFadeRoutine));
  }
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

TEST_F(AmbienceZoneTriggerTest, TheOrangeFogZoneAnswersTheSensorAndKeepsTheFogInThePose) {
  Spawn<FogRiseZone>("FogRise");
  struct Case {
    bool pose;
    bool fogAfterLeaving;
    bool zoneOn;
  };
  const Case cases[] = {
      {.pose = false, .fogAfterLeaving = false, .zoneOn = true},
      {.pose = true, .fogAfterLeaving = true, .zoneOn = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pose);
    RenderSettings::SetFog(false);
    PlayerAnimation::instance->isDead = c.pose;
    const Ref<AmbienceZoneTrigger> zone = Zone(names::kOrangeFogZone);
    const Ref<Collider> sensor = Other("Sensor", names::kFogSensorTag);
    Enter(zone, playerCollider);
    EXPECT_FALSE(RenderSettings::fog()) << "only the sensor counts";
    Enter(zone, sensor);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), -20.0f);
    EXPECT_EQ(On(zone), c.zoneOn);
    zone->OnTriggerExit(*sensor);
    EXPECT_EQ(RenderSettings::fog(), c.fogAfterLeaving);
  }
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

TEST_F(AmbienceZoneTriggerTest, InTheArenaOfCutsceneATheOrangeFogZoneAsksForItsWarmFogOnce) {
  // Only its fog preset matters here, not the cutscene's own start.
  level.flow->gameObject().AddComponent<CutsceneA>()->SetEnabled(false);
  RenderSettings::SetFog(false);
  const Ref<AmbienceZoneTrigger> zone = Zone(names::kOrangeFogZone);
  Enter(zone, Other("Sensor", names::kFogSensorTag));
  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), -20.0f);
  EXPECT_FALSE(On(zone));
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

TEST_F(AmbienceZoneTriggerTest, TheDarknessBoundaryGoesByTheWayThePlayerFaces) {
  const Ref<AmbienceZoneTrigger> zone = Zone(names::kDarknessBoundary);
  RoutineCapture started;
  // Back and forth: each crossing starts its own fade.
  for (const bool right : {true, false, true}) {
    SCOPED_TRACE(right);
    PlayerController::instance->facingRight = right;
    Leave(zone, playerCollider);
    EXPECT_EQ(lit.manager->darkness, right);
    EXPECT_EQ(started.started().back().name, SceneLightingManager::kFadeLight);
    EXPECT_EQ(started.started().back().argument, Value{right});
  }
  EXPECT_EQ(started.NamesOn(*lit.manager).size(), 3u);
  Enter(zone, playerCollider);
  Leave(zone, Other("Crate"));
  EXPECT_EQ(started.started().size(), 3u);
}

TEST_F(AmbienceZoneTriggerTest, ThePlayerLeavingAnyZoneClearsTheSpareLock) {
  Spawn<FogRiseZone>("FogRise");
  for (const std::string_view name : {names::kHandOverZoneA, names::kDetachZone, names::kGoalZone,
                                      names::kOrangeFogZone, names::kDarknessBoundary, std::string_view("Other")}) {
    SCOPED_TRACE(name);
    const Ref<AmbienceZoneTrigger> zone = Zone(name);
    level.camera->spareLock = true;
    Leave(zone, Other("Crate"));
    EXPECT_TRUE(level.camera->spareLock);
    Leave(zone, playerCollider);
    EXPECT_FALSE(level.camera->spareLock);
  }
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

}  // namespace
}  // namespace vg::test
