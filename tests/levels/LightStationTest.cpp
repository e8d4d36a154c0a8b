#include <string_view>

#include <gtest/gtest.h>

#include "levels/LightStation.h"
#include "levels/SceneItemHolder.h"
#include "levels/StageTransition.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "services/MenuStates.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

// A side stage with the player in play, the scene's item holder (with its light) on the game flow's
// object, the stage transition and two stations, each with its anchor as child 0.
class LightStationTest : public PlayerTest {
 protected:
  PlayerRig Build() {
    return EnterInPlay({}, [&](PlayerRig&) {
      items = flow->gameObject().AddComponent<SceneItemHolder>();
      light = GameObject::Create("Light");
      items->lightObject = light;
      clear = Spawn<StageTransition>("Clear");
      for (int i = 0; i < 2; ++i) {
        stations[i] = Spawn<LightStation>("Station");
        stations[i]->index = i + 1;
        stations[i]->gameObject().AddComponent<BoxCollider>()->SetIsTrigger(true);
        GameObject::Create("Anchor")->transform().SetParent(&stations[i]->transform(), false);
      }
    });
  }

  void PressInteract() {
    input().Tap(input::KeyCode::E);
    Frame(kShort);
    Frame(kShort);
  }

  static constexpr float kShort = 1.0f / 1024.0f;

  Ref<SceneItemHolder> items;
  Ref<GameObject> light;
  Ref<StageTransition> clear;
  Ref<LightStation> stations[2];
};

// Pressing the interact action in a station hands the scene's light to the stage transition, strikes the
// clear pose (control withdrawn) and blocks the player's actions; on the ground, free to act and not
// paused only. Otherwise nothing happens and the prompt stays.
TEST_F(LightStationTest, TheLightIsTakenOnlyOnTheGroundFreeToActAndNotPaused) {
  struct Case {
    std::string_view name;
    bool ground = true;
    bool actions = true;
    bool pauseMenu = false;
    float timeScale = 1.0f;
    bool takes;
  };
  const Case cases[] = {
      {.name = "on the ground, free", .takes = true},
      {.name = "in the air", .ground = false, .takes = false},
      {.name = "actions blocked", .actions = false, .takes = false},
      {.name = "pause menu open", .pauseMenu = true, .takes = false},
      {.name = "game slowed to a stop", .timeScale = 0.01f, .takes = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Build();
    LightStation& station = *stations[0];
    EXPECT_EQ(station.anchor, station.transform().GetChild(0));
    station.OnTriggerEnter(*rig.capsule);
    EXPECT_TRUE(rig.hud->promptIcon->enabled());
    rig.controller->surfaceContact = c.ground;
    rig.actions->actionsEnabled = c.actions;
    if (c.pauseMenu) rig.hud->hud->menuState = std::string(kPauseState);
    Time::SetTimeScale(c.timeScale);
    PressInteract();
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(clear->lightObject, c.takes ? light : Ref<GameObject>());
    EXPECT_EQ(flow->controlEnabled, !c.takes);
    EXPECT_EQ(rig.actions->actionsEnabled, c.actions && !c.takes);
    EXPECT_EQ(rig.hud->promptIcon->enabled(), !c.takes);
    EXPECT_EQ(Errors(), "");
  }
}

// The holder keeps the number of the station entered last, also after the player left it; leaving hides
// the prompt, and a press outside every station does nothing.
TEST_F(LightStationTest, TheLastStationEnteredIsKept) {
  const PlayerRig rig = Build();
  stations[1]->OnTriggerEnter(*rig.capsule);
  stations[0]->OnTriggerEnter(*rig.capsule);
  stations[1]->OnTriggerExit(*rig.capsule);
  EXPECT_EQ(items->selectedIndex, 1);
  stations[0]->OnTriggerExit(*rig.capsule);
  EXPECT_EQ(items->selectedIndex, 1);
  EXPECT_FALSE(rig.hud->promptIcon->enabled());
  EXPECT_FALSE(stations[0]->playerInside || stations[1]->playerInside);
  PressInteract();
  EXPECT_FALSE(clear->lightObject);
  EXPECT_TRUE(rig.actions->actionsEnabled);
}

}  // namespace
}  // namespace vg::test
