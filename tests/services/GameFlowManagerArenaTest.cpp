#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bosses/ArenaGateSet.h"
#include "bosses/ArenaObjectSetup.h"
#include "levels/cutscenes/CutsceneF.h"
#include "platform/physics/BoxCollider.h"
#include "services/SoundSet.h"
#include "support/services/ClipsPlayed.h"
#include "support/services/GameFlowFixture.h"

namespace vg::test {
namespace {

using ::testing::IsEmpty;

// A boss scene: the boss with its sound set and arena props (one object per list, and one component
// for the kind-4 list), the arena object with gates of both groups and a wall that is no gate, the game
// flow's second child that a cleared kind-0 arena hides, a loop pool for the arena's loop, and the last
// boss's cutscene clips.
class BossArenaTest : public GameFlowTest {
 protected:
  static constexpr std::array<const char*, 7> kPropNames{"propsA", "propsB", "propsC", "propsD",
                                                         "propsE", "propsF", "propsG"};
  struct Arena {
    Ref<Boss> boss;
    std::vector<Ref<GameObject>> props;  // by kPropNames
    Ref<BoxCollider> gateA, gateB, wall;
    Ref<GameObject> entrance;
  };

  void LoadArena(int scene, int kind) {
    Load(scene, {.extra = [this, kind] { BuildArena(kind); }});
  }

  // Undoes what a set-up changes, so that the next one shows what it changes.
  void Unsettle(bool cleared) {
    for (const Ref<GameObject>& prop : arena.props) prop->SetActive(true);
    arena.entrance->SetActive(true);
    arena.boss->gameObject().SetActive(true);
    arena.boss->mode = "Idle";
    arena.gateA->SetEnabled(cleared);
    arena.gateB->SetEnabled(!cleared);
    level.flow->bossDefeated = cleared ? false : true;
    level.flow->levelCompleted = false;
    level.flow->controlEnabled = true;
    level.actions->SetActionsEnabled(!cleared);
    level.actions->walkIn = false;
    level.actions->modelTargetRotation = Quaternion::Euler(0.0f, 270.0f, 0.0f);
    level.model->SetLocalRotation(Quaternion::Euler(0.0f, 270.0f, 0.0f));
    PlayerController::instance->isInteracting = true;
    PlayerController::instance->body->SetVelocity(Vector3(3.0f, 0.0f, 0.0f));
    level.camera->SetEnabled(true);
    level.camera->lockHeight = level.camera->spareLock = false;
    hud().currentSubtitleKey.clear();
  }

  HudMenuManager& hud() { return *level.hud; }
  bool PropShown(int i) const { return arena.props[static_cast<std::size_t>(i)]->activeSelf(); }
  int AnimState() const {
    return PlayerAnimation::instance->animator->GetInteger(PlayerAnimation::kStateParameter);
  }

  Arena arena;

 private:
  void BuildArena(int kind) {
    arena = Arena{};
    level.actions->actionsEnabled = true;  // as a scene entered mid-level has them
    Ref<GameObject> bossObject = GameObject::Create("Boss");
    arena.boss = bossObject->AddComponent<Boss>();
    arena.boss->kind = kind;
    Ref<SoundSet> sounds = bossObject->AddComponent<SoundSet>();
    sounds->clip08 = {Clip("boss intro")};
    Ref<ArenaObjectSetup> props = bossObject->AddComponent<ArenaObjectSetup>();
    for (const char* name : kPropNames) arena.props.push_back(GameObject::Create(name));
    props->shockwaveObjects = {arena.props[0]};
    props->throwObjects = {arena.props[1]};
    props->targetObjects = {arena.props[2]};
    props->colliderObjects = {arena.props[3]};
    props->effectObjects = {arena.props[4]};
    props->clearHiddenObjects = {arena.props[5]};
    props->kind4Components = {Ref<Component>(arena.props[6]->AddComponent<BoxCollider>())};

    Ref<GameObject> arenaObject = GameObject::Create(std::string(ArenaGateSet::kArenaObjectName));
    arenaObject->AddComponent<ArenaGateSet>()->root = &arenaObject->transform();
    Ref<GameObject> gates = Child(arenaObject, "Gates");
    arena.gateA = Child(gates, std::string(ArenaGateSet::kGateGroupA))->AddComponent<BoxCollider>();
    arena.gateB = Child(arenaObject, std::string(ArenaGateSet::kGateGroupB))->AddComponent<BoxCollider>();
    arena.wall = Child(arenaObject, "Wall")->AddComponent<BoxCollider>();

    Child(&level.flow->gameObject(), "Spawn");
    arena.entrance = Child(&level.flow->gameObject(), "ArenaEntrance");

    Ref<AudioManager> audio = GameObject::Find("Audio")->GetComponent<AudioManager>();
    Ref<GameObject> loops = Child(&audio->gameObject(), "Loops");
    for (int i = 0; i < 2; ++i) {
      Ref<AudioSource> loop = loops->AddComponent<AudioSource>();
      loop->SetPlayOnAwake(false);
      loop->SetLoop(true);
    }
    audio->loopRoot = &loops->transform();

    GameObject::Create("Cutscene")->AddComponent<CutsceneF>()->voiceClips = {Clip("cutscene intro"),
                                                                             Clip("cutscene other")};
  }

  static Ref<AudioClip> Clip(const std::string& name) {
    Ref<AudioClip> clip = Object::New<AudioClip>(1.0f);
    clip->SetName(name);
    return clip;
  }
  static Ref<GameObject> Child(const Ref<GameObject>& parent, const std::string& name) {
    Ref<GameObject> child = GameObject::Create(name);
    child->transform().SetParent(&parent->transform(), false);
    return child;
  }
};

// Every kind on both paths, set up again as the arena's entrance trigger does after the first frame:
// the second set-up makes the same changes as the first (the kind-0 loop starts again, on the pool's
// second source).
TEST_F(BossArenaTest, EachKindSetsUpItsFightOrItsClearedArena) {
  struct Case {
    const char* name;
    int scene;
    int kind;
    bool cleared;
    bool stopsPlayer = false;    // fight: actions off, standing still, camera off, facing right
    bool readiesPlayer = false;  // cleared: actions on, model straight
    bool walkIn = false;
    bool gateA, gateB;
    std::vector<int> hidden{};  // of kPropNames
    bool entranceHidden = false;
    bool bossStays = true;
    bool arenaLoop = false;
    const char* subtitleAtOnce = "";
    const char* introLater = "";  // the subtitle a second later
  };
  const Case cases[] = {
      {.name = "kind 0 fight",
       .scene = 5,
       .kind = 0,
       .cleared = false,
       .stopsPlayer = true,
       .walkIn = true,
       .gateA = true,
       .gateB = false,
       .arenaLoop = true},
      {.name = "kind 1 fight",
       .scene = 7,
       .kind = 1,
       .cleared = false,
       .stopsPlayer = true,
       .gateA = false,
       .gateB = true,
       .introLater = "Subtitle.BossIntro1"},
      {.name = "kind 2 fight",
       .scene = 11,
       .kind = 2,
       .cleared = false,
       .stopsPlayer = true,
       .gateA = false,
       .gateB = true,
       .subtitleAtOnce = "Subtitle.BossIntro2"},
      {.name = "kind 3 fight",
       .scene = 9,
       .kind = 3,
       .cleared = false,
       .stopsPlayer = true,
       .walkIn = true,
       .gateA = false,
       .gateB = true},
      {.name = "kind 4 fight",
       .scene = 13,
       .kind = 4,
       .cleared = false,
       .stopsPlayer = true,
       .walkIn = true,
       .gateA = false,
       .gateB = true},
      {.name = "kind 5 fight", .scene = 15, .kind = 5, .cleared = false, .gateA = false, .gateB = true},
      {.name = "kind 0 cleared",
       .scene = 5,
       .kind = 0,
       .cleared = true,
       .readiesPlayer = true,
       .gateA = false,
       .gateB = true,
       .hidden = {0, 1},
       .entranceHidden = true,
       .bossStays = false},
      {.name = "kind 1 cleared",
       .scene = 7,
       .kind = 1,
       .cleared = true,
       .gateA = true,
       .gateB = false,
       .bossStays = false,
       .introLater = "Subtitle.BossIntro1Again"},
      {.name = "kind 2 cleared",
       .scene = 11,
       .kind = 2,
       .cleared = true,
       .readiesPlayer = true,
       .gateA = true,
       .gateB = false,
       .hidden = {4, 5, 2, 3},
       .bossStays = false},
      {.name = "kind 3 cleared",
       .scene = 9,
       .kind = 3,
       .cleared = true,
       .readiesPlayer = true,
       .gateA = false,
       .gateB = false},
      {.name = "kind 4 cleared",
       .scene = 13,
       .kind = 4,
       .cleared = true,
       .gateA = true,
       .gateB = false,
       .hidden = {6},
       .bossStays = false},
      {.name = "kind 5 cleared",
       .scene = 15,
       .kind = 5,
       .cleared = true,
       .gateA = true,
       .gateB = false,
       .bossStays = false},
      {.name = "a boss outside the boss scenes",
       .scene = 3,
       .kind = 0,
       .cleared = true,
       .readiesPlayer = true,
       .gateA = false,
       .gateB = true,
       .hidden = {0, 1},
       .entranceHidden = true,
       .bossStays = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flag of the case's scene, and every other boss scene's the other way round.
    SaveData& record = SaveManager::current;
    const std::array flags{&record.bossStageCleared1, &record.bossStageCleared2, &record.bossStageCleared3,
                           &record.bossStageCleared4, &record.bossStageCleared5, &record.bossStageCleared6};
    for (std::size_t i = 0; i < flags.size(); ++i) {
      *flags[i] = static_cast<int>(i) * 2 + 5 == c.scene ? c.cleared : !c.cleared;
    }
    LoadArena(c.scene, c.kind);
    Unsettle(c.cleared);
    const ClipsPlayed played;

    level.flow->SetupBossArena();

    EXPECT_EQ(level.flow->bossDefeated, c.cleared);
    EXPECT_EQ(level.flow->levelCompleted, c.cleared);
    EXPECT_EQ(level.camera->lockHeight, c.cleared);
    EXPECT_EQ(level.camera->spareLock, c.cleared);
    EXPECT_EQ(level.camera->enabled(), !c.stopsPlayer);
    EXPECT_EQ(PlayerController::instance->isInteracting, !c.stopsPlayer);
    EXPECT_EQ(PlayerController::instance->body->velocity() == Vector3::zero(), c.stopsPlayer);
    EXPECT_EQ(level.actions->actionsEnabled, c.cleared ? c.readiesPlayer : !c.stopsPlayer);
    EXPECT_EQ(level.actions->modelTargetRotation == Quaternion::identity(), c.readiesPlayer);
    EXPECT_EQ(level.model->localRotation() == Quaternion::identity(), c.readiesPlayer);
    const bool facesRight = c.stopsPlayer || (c.cleared && c.kind == 1);
    if (facesRight) {
      EXPECT_EQ(level.model->rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
    } else {
      EXPECT_NE(level.model->rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f));  // still as unsettled
    }
    EXPECT_EQ(level.actions->walkIn, c.walkIn);
    EXPECT_EQ(arena.gateA->enabled(), c.gateA);
    EXPECT_EQ(arena.gateB->enabled(), c.gateB);
    EXPECT_TRUE(arena.wall->enabled());
    for (int i = 0; i < static_cast<int>(kPropNames.size()); ++i) {
      SCOPED_TRACE(kPropNames[static_cast<std::size_t>(i)]);
      EXPECT_EQ(PropShown(i), std::ranges::find(c.hidden, i) == c.hidden.end());
    }
    EXPECT_EQ(arena.entrance->activeSelf(), !c.entranceHidden);
    EXPECT_EQ(arena.boss->gameObject().activeSelf(), c.bossStays);
    EXPECT_EQ(played.Names(), c.arenaLoop ? std::vector<std::string>{"arenaLoopClip 0"}
                                          : (*c.subtitleAtOnce ? std::vector<std::string>{"boss intro"}
                                                               : std::vector<std::string>{}));
    EXPECT_EQ(hud().currentSubtitleKey, c.subtitleAtOnce);
    EXPECT_EQ(level.flow->controlEnabled, !(c.kind == 2 && !c.cleared));
    EXPECT_EQ(arena.boss->mode, c.kind == 2 && !c.cleared ? Boss::kModeWaiting : "Idle");
    if (*c.introLater || (c.kind == 2 && !c.cleared)) {
      EXPECT_EQ(AnimState(), 0);
    }
    if (!*c.introLater) continue;

    Frames(63, kFrame);  // the intro is due one second of scaled time after the set-up
    EXPECT_EQ(hud().currentSubtitleKey, "");
    Frame(kFrame);
    EXPECT_EQ(hud().currentSubtitleKey, c.introLater);
  }
}

// A kind-1 boss beaten before: its scene starts cleared with the player free, and the boss speaks its
// second line a second later, without a sound.
TEST_F(BossArenaTest, AKindOneBossBeatenBeforeIsGoneAndSpeaksItsSecondLineASecondIn) {
  SaveManager::current.bossStageCleared2 = true;
  const ClipsPlayed played;
  LoadArena(7, 1);
  EXPECT_TRUE(level.flow->bossDefeated);
  EXPECT_TRUE(level.flow->levelCompleted);
  EXPECT_TRUE(level.actions->actionsEnabled);
  EXPECT_TRUE(level.camera->enabled());
  EXPECT_FALSE(arena.boss->gameObject().activeSelf());
  EXPECT_EQ(hud().currentSubtitleKey, "");

  Frames(64, kFrame);
  EXPECT_EQ(hud().currentSubtitleKey, "Subtitle.BossIntro1Again");
  EXPECT_THAT(played.Names(), IsEmpty());
}

TEST_F(BossArenaTest, TheIntroSubtitleAndSoundFollowTheKind) {
  struct Case {
    int kind;
    bool sceneSevenBeaten;
    const char* key;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {0, false, "Subtitle.BossIntro0", {"boss intro"}},
      {1, false, "Subtitle.BossIntro1", {"boss intro"}},
      {1, true, "Subtitle.BossIntro1Again", {}},
      {2, true, "Subtitle.BossIntro2", {"boss intro"}},
      {3, false, "Subtitle.BossIntro3", {"boss intro"}},
      {4, false, "Subtitle.BossIntro4", {}},
      {5, false, "Subtitle.BossIntro5", {"cutscene intro"}},
      {6, false, "", {}},
  };
  LoadArena(3, 3);  // a kind-3 boss stays in its scene once the set-up has run
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.sceneSevenBeaten ? ", scene 7 beaten" : ""));
    SaveManager::current.bossStageCleared2 = c.sceneSevenBeaten;
    arena.boss->kind = c.kind;
    hud().currentSubtitleKey.clear();
    level.sfx->Stop();  // the one-shot pool's only source, free for the next intro
    const ClipsPlayed played;
    level.flow->ShowBossIntroSubtitle();
    EXPECT_EQ(hud().currentSubtitleKey, c.key);
    EXPECT_EQ(played.Names(), c.sounds);
  }

  Object::DestroyImmediate(&arena.boss->gameObject());
  hud().currentSubtitleKey.clear();
  level.flow->ShowBossIntroSubtitle();
  EXPECT_EQ(hud().currentSubtitleKey, "");
}

}  // namespace
}  // namespace vg::test
