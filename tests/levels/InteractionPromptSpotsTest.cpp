#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "camera/StageCameraAnchor.h"
#include "dialogue/CompanionFollower.h"
#include "levels/InteractionPromptController.h"
#include "levels/StageTransition.h"
#include "levels/hub/LevelDirector.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerCharacterRig.h"
#include "player/PlayerSoundSet.h"
#include "services/GameScenes.h"
#include "services/GameTags.h"
#include "services/InputBindingsManager.h"
#include "services/SaveManager.h"
#include "support/services/AudioRig.h"
#include "support/services/ClipsPlayed.h"
#include "support/services/HudFixture.h"

namespace vg::test {
namespace {

// The hub's companion spot and the finish scene's spot in a scene with the HUD, the bindings, the
// stage transition, the companion and the player's collider. The hub character, the hub director and
// the finish stage's anchor stand in on an object that never wakes: the spots only read and write
// their fields.
class PromptSpotTest : public HudTest {
 protected:
  struct Options {
    int scene;
    bool hubCharacter = false;
    int kind;
    bool anchored = false;
  };

  void Build(const Options& options) {
    SaveManager::current = SaveData{};
    Enter(options.scene, [&](HudRig&) {
      GameObject::Create("Bindings")->AddComponent<InputBindingsManager>();
      AudioRig::Build();
      clear = Spawn<StageTransition>("Clear");
      Spawn<CompanionFollower>("Companion");
      player = GameObject::Create("Player");
      player->SetTag(std::string(kPlayerTag));
      playerCollider = player->AddComponent<BoxCollider>();
      zone = Spawn<InteractionPromptController>("Spot");
      zone->kind = options.kind;
      zone->anchor = &GameObject::Create("Anchor")->transform();

      const Ref<GameObject> standIns = GameObject::Create("Stand-ins");
      standIns->SetActive(false);
      PlayerCharacterRig::instance = {};
      if (options.hubCharacter) {
        PlayerCharacterRig::instance = standIns->AddComponent<PlayerCharacterRig>();
        standIns->AddComponent<PlayerSoundSet>()->rewardClip = {AudioClip::Create("Reward", 1.0f)};
      }
      LevelDirector::instance = standIns->AddComponent<LevelDirector>();
      blocker = GameObject::Create("Blocker");
      LevelDirector::instance->companionBlocker = blocker;
      StageCameraAnchor::instance = standIns->AddComponent<StageCameraAnchor>();
      StageCameraAnchor::instance->anchored = options.anchored;
      finish = GameObject::Create("Finish");
      StageCameraAnchor::instance->finishObject = finish;
    });
  }

  // Whether the stage transition ran a routine (the clear pose) in the frames after the press.
  bool PressInteract() {
    input().Tap(input::KeyCode::E);
    bool posed = false;
    for (int i = 0; i < 2; ++i) {
      Frame(kStep);
      posed = posed || clear->runningCoroutineCount() > 0;
    }
    return posed;
  }

  Ref<StageTransition> clear;
  Ref<GameObject> player;
  Ref<BoxCollider> playerCollider;
  Ref<InteractionPromptController> zone;
  Ref<GameObject> blocker;
  Ref<GameObject> finish;
};

// Each spot acts on the interact action only in its own scene (the hub for the companion, scene 14 for
// the finish), only while the player is inside and the game runs, and only once: acting takes the spot
// away.
TEST_F(PromptSpotTest, SpotsActOnlyInTheirSceneAndOnce) {
  constexpr int kHub = GameScenes::kHub;
  constexpr int kFinale = GameScenes::kFinale;
  constexpr int kSide = 3;
  using Prompt = InteractionPromptController;
  enum class Acts { No, Companion, Pose, Reveal };
  struct Case {
    std::string_view name;
    Options options;
    bool paused = false;
    bool leaves = false;
    Acts acts;
  };
  const Case cases[] = {
      {.name = "companion spot in the hub",
       .options = {.scene = kHub, .hubCharacter = true, .kind = Prompt::kCompanionSpot},
       .acts = Acts::Companion},
      {.name = "companion spot, paused",
       .options = {.scene = kHub, .hubCharacter = true, .kind = Prompt::kCompanionSpot},
       .paused = true,
       .acts = Acts::No},
      {.name = "companion spot, player gone",
       .options = {.scene = kHub, .hubCharacter = true, .kind = Prompt::kCompanionSpot},
       .leaves = true,
       .acts = Acts::No},
      {.name = "companion spot in a side stage",
       .options = {.scene = kSide, .kind = Prompt::kCompanionSpot},
       .acts = Acts::No},
      {.name = "companion spot in scene 14",
       .options = {.scene = kFinale, .kind = Prompt::kCompanionSpot},
       .acts = Acts::No},
      {.name = "finish spot, anchored",
       .options = {.scene = kFinale, .kind = Prompt::kFinishSpot, .anchored = true},
       .acts = Acts::Pose},
      {.name = "finish spot, not anchored",
       .options = {.scene = kFinale, .kind = Prompt::kFinishSpot},
       .acts = Acts::Reveal},
      {.name = "finish spot in the hub",
       .options = {.scene = kHub, .hubCharacter = true, .kind = Prompt::kFinishSpot},
       .acts = Acts::No},
      {.name = "finish spot in a side stage",
       .options = {.scene = kSide, .kind = Prompt::kFinishSpot},
       .acts = Acts::No},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.options);
    zone->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(zone->playerInside, c.options.scene != kSide);
    if (c.leaves) zone->OnTriggerExit(*playerCollider);
    if (c.paused) Time::SetTimeScale(0.01f);
    log().Clear();
    const ClipsPlayed sounds;
    const bool posed = PressInteract();
    Time::SetTimeScale(1.0f);

    const bool acted = c.acts != Acts::No;
    EXPECT_EQ(zone->gameObject().activeSelf(), !acted);
    EXPECT_EQ(SaveManager::current.companionStage, c.acts == Acts::Companion ? 5 : 0);
    EXPECT_EQ(blocker->activeSelf(), c.acts != Acts::Companion);
    EXPECT_EQ(clear->lightObject, c.acts == Acts::Pose ? finish : Ref<GameObject>());
    EXPECT_EQ(posed, c.acts == Acts::Pose);
    EXPECT_EQ(::testing::Value(sounds.Names(), ::testing::Contains("Reward")), c.acts == Acts::Companion);
    // The reveal is started by name on the anchor, which stands in asleep and says so.
    EXPECT_EQ(log().Contains("RevealRoutine"), c.acts == Acts::Reveal);
    if (acted) {
      SaveManager::current.companionStage = 0;
      PressInteract();
      EXPECT_EQ(SaveManager::current.companionStage, 0);
    }
  }
}

}  // namespace
}  // namespace vg::test
